/*
 * Paints a combo box as centred capitals and its popup menu as plain rows of text. drawComboBox
 * records the box's rectangle in boxBounds, and the menu methods take their font heights, text
 * indent and header area from it, so the box has to be painted before its menu is measured or
 * drawn. Item names pass through makeDrawable both when measured and when drawn, which keeps the
 * two in step.
 */
#include "editor/lookandfeel/Combobox_white_lnf.h"

namespace Solvane
{
namespace
{
    /** A name can hold line and paragraph breaks, where JUCE would end it or in 8.0.6 overrun, and numbers that are no
        characters at all.
    */
    juce::String makeDrawable (const juce::String& name)
    {
        juce::String line;

        for (const auto character : name)
        {
            // Each break or control character becomes one space, so the words on either side of it
            // stay apart.
            if (character < ' ' || character == 0x85 || character == 0x2028 || character == 0x2029)
                line += ' ';
            else
                line += juce::CharPointer_UTF8::canRepresent (character) ? character : (juce::juce_wchar) 0xfffd;
        }

        return line;
    }

    /** On Windows juce::String::toUpperCase cuts each character to 16 bits, which garbles those above U+FFFF. */
    juce::String toCapitals (const juce::String& text)
    {
        juce::String capitals;

        for (const auto character : text)
            capitals += character <= 0xffff ? juce::CharacterFunctions::toUpperCase (character) : character;

        return capitals;
    }
} // namespace

void Combobox_white_lnf::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.setColour (menuBackgroundColour);
    g.fillRect (0, 0, width, height);
}

void Combobox_white_lnf::drawPopupMenuItem (juce::Graphics& g,
                                            const juce::Rectangle<int>& area,
                                            bool,
                                            bool,
                                            bool isHighlighted,
                                            bool isTicked,
                                            bool,
                                            const juce::String& text,
                                            const juce::String&,
                                            const juce::Drawable*,
                                            const juce::Colour*)
{
    // A tick wins over the highlight, so moving the mouse over the chosen item changes nothing.
    if (isTicked || isHighlighted)
    {
        const auto bar = area.reduced ((int) (area.getWidth() * 0.025), 0);
        g.setColour (isTicked ? tickedBackgroundColour : highlightedBackgroundColour);
        g.fillRoundedRectangle (bar.toFloat(), (float) (area.getHeight() * 0.15));
    }

    // The indent is a tenth of the box's width, not of the item's: a box 125 wide puts the text at
    // x = 12.
    const auto textArea = area.withX ((int) ((float) boxBounds.getWidth() * 0.1f));
    g.setFont (getPopupMenuFont());
    g.setColour (isTicked ? tickedTextColour : menuTextColour);
    g.drawText (makeDrawable (text), textArea.toFloat(), juce::Justification::centredLeft, true);
}

void Combobox_white_lnf::drawPopupMenuSectionHeader (juce::Graphics& g,
                                                     const juce::Rectangle<int>&,
                                                     const juce::String& sectionName)
{
    g.setFont (Theme::getFont (std::trunc ((float) boxBounds.getHeight() * 0.8f)));
    g.setColour (juce::Colour (darkText));
    g.drawText (sectionName, boxBounds.toFloat(), juce::Justification::centred, true);
}

juce::Font Combobox_white_lnf::getPopupMenuFont()
{
    // Truncated to a whole number: a box 24 high gives 16 for items, and 19 for section headers
    // with their factor of 0.8.
    return Theme::getFont (std::trunc ((float) boxBounds.getHeight() * 0.7f));
}

void Combobox_white_lnf::getIdealPopupMenuItemSize (
    const juce::String& text, bool isSeparator, int standardHeight, int& width, int& height)
{
    // The base class measures with getPopupMenuFont, so the items' widths follow the box's height.
    LookAndFeel_V4::getIdealPopupMenuItemSize (makeDrawable (text), isSeparator, standardHeight, width, height);
}

void Combobox_white_lnf::drawComboBox (
    juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY, int, int, juce::ComboBox& box)
{
    // JUCE passes the label's right edge as buttonX. positionComboBoxText leaves the label without
    // bounds, so that is 0 and the rectangle covers the box; a label with a width would push the
    // text to the right.
    boxBounds = { buttonX, buttonY, width, height };

    // The word is only painted; the box's own text stays empty.
    const auto text = box.getText().isEmpty() ? juce::String ("Default") : box.getText();
    g.setFont (Theme::getFont ((float) (box.getHeight() * 0.7), juce::Font::bold));
    g.setColour (comboTextColour);
    g.drawText (toCapitals (makeDrawable (text)), boxBounds.toFloat(), juce::Justification::centred, true);
}

juce::Label* Combobox_white_lnf::createComboBoxTextBox (juce::ComboBox& box)
{
    // The combo box takes ownership of the label.
    return new juce::Label (box.getText());
}

void Combobox_white_lnf::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label gets no bounds: drawComboBox draws the text, and a label of no height leaves the menu's items to take
    // theirs from the font.
    label.setJustificationType (juce::Justification::right);
    label.setText (box.getText(), juce::dontSendNotification);
    box.setText (box.getText(), juce::dontSendNotification);
}
} // namespace Solvane
