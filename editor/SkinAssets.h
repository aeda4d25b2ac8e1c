#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** Where the images of a skin would lie under the user's Documents folder. Nothing draws from them: the table's
    one effect is that building it, on the message thread, creates Tarv's folder there.
*/
class SkinAssets
{
public:
    SkinAssets();

    /** Each asset's id, in any letter case, with the full path of its image. */
    juce::StringPairArray getAssets() const { return assetMap; }

private:
    juce::StringPairArray assetMap;
    juce::File imagesFolder;
    std::array<juce::File, 16> skinFiles;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SkinAssets)
};
