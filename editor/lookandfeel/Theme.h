#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the look-and-feels have in common. */
namespace Solvane::Theme
{
inline juce::Font getFont (float height, int style = juce::Font::plain)
{
    return juce::FontOptions ("Verdana", height, style);
}

inline juce::Colour getLightTextColour()
{
    return juce::Colours::whitesmoke.withAlpha (0.7f);
}
} // namespace Solvane::Theme
