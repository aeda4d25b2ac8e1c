/*
 * Times a full repaint of the window and the opening and closing of its editor, each through a
 * Rig's processor.
 */
#include "benchmarks/PresetLibrary.h"

#include <benchmark/benchmark.h>

namespace
{
void paintLargestWindow (benchmark::State& state)
{
    const Sandbox sandbox;
    Rig rig;
    // The editor reads its size from the processor while it is being built, so this comes before
    // createEditor().
    rig.processor.setLastSize (960, 540);
    const std::unique_ptr<juce::AudioProcessorEditor> editor (rig.processor.createEditor());
    const juce::Image canvas (juce::Image::ARGB, 960, 540, true);

    for ([[maybe_unused]] auto turn : state)
    {
        // Or the header and the footer would come from their cached images.
        for (auto* panel : editor->getChildren())
            panel->repaint();

        juce::Graphics g (canvas);
        editor->paintEntireComponent (g, false);
    }
}

void openAndCloseEditor (benchmark::State& state)
{
    const PresetLibrary library (state.range (0));
    Rig rig;

    // Each turn's editor dies at the end of the loop body, so its destructor is timed too.
    for ([[maybe_unused]] auto turn : state)
        const std::unique_ptr<juce::AudioProcessorEditor> editor (rig.processor.createEditor());
}
} // namespace

BENCHMARK (paintLargestWindow)->Unit (benchmark::kMillisecond);
BENCHMARK (openAndCloseEditor)->Arg (1000)->Unit (benchmark::kMillisecond);
