#pragma once

#include "tests/support/Rig.h"

/** A home folder with this many presets in twenty categories, half of them under each root. */
struct PresetLibrary : Sandbox
{
    explicit PresetLibrary (int64_t numPresets)
    {
        for (int i = 0; i < numPresets; ++i)
            writePreset (i % 2 == 0 ? music : documents,
                         "Category " + juce::String (i % 20) + "/Preset " + juce::String (i));
    }
};
