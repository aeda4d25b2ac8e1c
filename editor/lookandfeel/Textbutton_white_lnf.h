#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Solvane
{
/** Draws a button as its text alone, so that one without text is an invisible hit area. Message thread only. */
class Textbutton_white_lnf final : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override;
};
} // namespace Solvane
