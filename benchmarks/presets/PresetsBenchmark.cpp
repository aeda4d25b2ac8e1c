/*
 * Times the listing of all presets and the loading of one by name, with 1000 and 10000 preset
 * files.
 */
#include "benchmarks/PresetLibrary.h"

#include <benchmark/benchmark.h>

namespace
{
void getAllPresets (benchmark::State& state)
{
    const PresetLibrary library (state.range (0));
    Rig rig;

    // The list has to cover both roots, as 1000 presets lie 500 under each.
    for ([[maybe_unused]] auto turn : state)
        if (rig.presets.getAllPresets().size() != state.range (0))
            state.SkipWithError ("presets are missing from the list");
}

/** The worst case: the preset that the search meets last. */
void loadPreset (benchmark::State& state)
{
    const PresetLibrary library (state.range (0));
    // Taken from a real listing, as the file system decides the order in which files are found.
    const auto name =
        library.documents.findChildFiles (juce::File::findFiles, true).getLast().getFileNameWithoutExtension();
    Rig rig;

    for ([[maybe_unused]] auto turn : state)
        if (! rig.presets.loadPreset (name))
            state.SkipWithError ("the preset didn't load");
}
} // namespace

BENCHMARK (getAllPresets)->Arg (1000)->Arg (10000)->Unit (benchmark::kMillisecond);
BENCHMARK (loadPreset)->Arg (1000)->Arg (10000)->Unit (benchmark::kMillisecond);
