#pragma once

#include <juce_core/juce_core.h>

/** Where Tarv keeps its files, and what they are called. Nothing here creates a folder. */
namespace Solvane::ProductFolders
{
inline constexpr auto presetExtension = "zqp";

/** Tarv's own folder under one of the user's. */
juce::File getProductFolder (juce::File::SpecialLocationType userFolder);

juce::File getPresetFolder (juce::File::SpecialLocationType userFolder);
} // namespace Solvane::ProductFolders
