/*
 * Declares the hooks through which JUCE measures and paints a combo box and its popup menu.
 * drawComboBox stores the box's rectangle, and the menu methods derive their sizes from it. The
 * colours are public and read while painting, so a new one shows only after a repaint.
 */
#pragma once

#include "editor/lookandfeel/Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Solvane
{
/** Draws a combo box as its text alone, in capitals, and its menu flat. The menu is sized from the box as it was last
    painted, so it scales with the window. Message thread only.
*/
class Combobox_white_lnf final : public juce::LookAndFeel_V4
{
public:
    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics& g,
                            const juce::Rectangle<int>& area,
                            bool isSeparator,
                            bool isActive,
                            bool isHighlighted,
                            bool isTicked,
                            bool hasSubMenu,
                            const juce::String& text,
                            const juce::String& shortcutKeyText,
                            const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawPopupMenuSectionHeader (juce::Graphics& g,
                                     const juce::Rectangle<int>& area,
                                     const juce::String& sectionName) override;
    juce::Font getPopupMenuFont() override;
    void getIdealPopupMenuItemSize (
        const juce::String& text, bool isSeparator, int standardHeight, int& width, int& height) override;

    void drawComboBox (juce::Graphics& g,
                       int width,
                       int height,
                       bool isButtonDown,
                       int buttonX,
                       int buttonY,
                       int buttonW,
                       int buttonH,
                       juce::ComboBox& box) override;
    juce::Label* createComboBoxTextBox (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

    juce::Colour comboTextColour = Theme::getLightTextColour();
    juce::Colour menuBackgroundColour = juce::Colours::whitesmoke;
    juce::Colour menuTextColour { darkText };
    juce::Colour tickedTextColour { darkText };
    // At an alpha of 0.2 the bar tints the menu's background: over whitesmoke, 245 in each
    // channel, it comes to about 196, 196, 247.
    juce::Colour tickedBackgroundColour = juce::Colours::blue.withAlpha (0.2f);
    // Copies the ticked colour once, at construction, so it has to be declared after it; a later
    // change to one leaves the other as it was.
    juce::Colour highlightedBackgroundColour = tickedBackgroundColour;

private:
    static constexpr juce::uint32 darkText = 0xff262626;

    // Empty until the first drawComboBox, so a menu measured before that asks for fonts of height
    // 0.
    juce::Rectangle<int> boxBounds;
};
} // namespace Solvane
