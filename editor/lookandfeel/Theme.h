#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the look-and-feels have in common. */
namespace Solvane::Theme
{
inline juce::Font getFont (float height, int style = juce::Font::plain)
{
    // Left to find a stand-in letter by letter, JUCE ends a text at the first one that no font has.
    const juce::Font verdana (juce::FontOptions ("Verdana", height, style));
    return verdana.getTypefacePtr() != nullptr ? verdana : juce::Font (juce::FontOptions (height, style));
}

inline juce::Colour getLightTextColour()
{
    return juce::Colours::whitesmoke.withAlpha (0.7f);
}
} // namespace Solvane::Theme
