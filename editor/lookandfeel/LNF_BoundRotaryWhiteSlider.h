#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Solvane
{
/** Draws a knob's pointer and centre dot; its body is in the background picture. Message thread only. */
class LNF_BoundRotaryWhiteSlider final : public juce::LookAndFeel_V4
{
public:
    void drawRotarySlider (juce::Graphics& g,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPos,
                           float startAngle,
                           float endAngle,
                           juce::Slider& slider) override;

private:
    const juce::Colour pointerColour { 0xffafafaf };
};
} // namespace Solvane
