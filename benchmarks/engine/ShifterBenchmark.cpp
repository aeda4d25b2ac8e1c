/*
 * Compares the cost per frame of the plug-in with that of a plain shifter, at block sizes from 32
 * to 8192 and with the same shift and mix. Each turn runs the same noise through both. The summed
 * times become the counters, which are the figures to read, as the benchmark's own time covers
 * both runs and the copying.
 */
#include "tests/support/PlainShifter.h"
#include "tests/support/Rig.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
/** Times the plug-in and the plain shifter in turns, so that a busy machine slows both alike. */
void processBlock (benchmark::State& state)
{
    constexpr int framesPerTurn = 8192;
    constexpr float shiftHz = 200.0f, mix = 0.5f;
    const auto blockSize = (int) state.range (0);

    const Sandbox sandbox;
    Rig rig;
    rig.set ("TARV", shiftHz);
    rig.set ("MIX", mix);
    rig.processor.prepareToPlay (oneSecond, blockSize);

    PlainShifter plain;
    plain.prepare (oneSecond, blockSize);

    const auto noise = makeNoise (framesPerTurn);
    Audio audio;

    const auto time = [&] (auto&& process)
    {
        // Copied before the clock starts, so that it isn't counted.
        audio.makeCopyOf (noise, true);
        const auto start = std::chrono::steady_clock::now();
        forEachBlock (audio, blockSize, process);
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    };

    double seconds = 0.0, plainSeconds = 0.0;

    for ([[maybe_unused]] auto turn : state)
    {
        seconds += time ([&] (Audio& block) { rig.processBlock (block); });
        plainSeconds += time ([&] (Audio& block) { plain.process (block, shiftHz, mix); });
    }

    // Ten turns make 81920 frames, so 0.008192 seconds would be 100 ns per frame.
    const auto numFrames = (double) state.iterations() * framesPerTurn;
    state.counters["ns/frame"] = 1.0e9 * seconds / numFrames;
    state.counters["plain ns/frame"] = 1.0e9 * plainSeconds / numFrames;
    // Above 1, the plug-in is the faster.
    state.counters["speed-up"] = plainSeconds / seconds;
}
} // namespace

BENCHMARK (processBlock)->Arg (32)->Arg (128)->Arg (512)->Arg (2048)->Arg (8192);
