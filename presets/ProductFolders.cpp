/*
 * Builds the paths of the product's folders from a location of the user's, with the presets inside
 * the product's own folder.
 */
#include "presets/ProductFolders.h"

namespace Solvane::ProductFolders
{
juce::File getProductFolder (juce::File::SpecialLocationType userFolder)
{
    return juce::File::getSpecialLocation (userFolder).getChildFile ("Pindle/Kelpins/Tarv");
}

juce::File getPresetFolder (juce::File::SpecialLocationType userFolder)
{
    return getProductFolder (userFolder).getChildFile ("PluginPresets");
}
} // namespace Solvane::ProductFolders
