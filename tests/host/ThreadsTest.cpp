/*
 * Runs three threads against one processor: one saves and restores its state, one plays blocks
 * while moving a parameter, and the main one works the editor. Apart from a few checks on the
 * results, the test passes if nothing crashes, hangs or races.
 */
#include "tests/support/EditorTest.h"

#include <thread>

using Threads = EditorTest;

// It is the ThreadSanitizer build that notices a race here. Any build notices a crash or a deadlock.
TEST_F (Threads, HostStateAndAudioRunAgainstTheEditor)
{
    writePreset (music, "One", 100);
    writePreset (music, "Two", -100);
    open();

    // Declared before the threads, so that they are stopped and joined before the counters go.
    std::atomic<int> numRestores = 0, numBlocks = 0;

    const std::jthread host (
        [&] (const std::stop_token& token)
        {
            for (; ! token.stop_requested(); ++numRestores)
            {
                const auto block = save();
                EXPECT_THAT (block, testing::HasSubstr (R"(id="MIX")"));

                // The bare state makes the editor create its children again.
                restore (numRestores % 2 == 0 ? block : wrapInEnvelope (stateWithShift (numRestores % 1000)));
                std::this_thread::yield();
            }
        });

    const std::jthread audio (
        [&] (const std::stop_token& token)
        {
            for (; ! token.stop_requested(); ++numBlocks)
            {
                set ("MIX", (float) (numBlocks % 100) / 100.0f);
                EXPECT_TRUE (isFinite (process (makeNoise (64))));
            }
        });

    // Time alone proves little, so the loop also waits until each of the other threads has made
    // 500 turns beside it.
    for (int round = 0; round < 60 || numRestores < 500 || numBlocks < 500; ++round)
    {
        editor->setSize (320 + 16 * (round % 8), 180 + 9 * (round % 8));
        click (round % 2 == 0 ? "PRST.ID.NXT" : "PRST.ID.PRV");
        drag ("TARV.ID", { 10, 0 });
        type ("ctrl + z");
        EXPECT_TRUE (presets.savePreset ("Saved.zqp"));

        // Opening the editor anew puts its construction under the same load.
        if (round % 20 == 0)
            open();
    }
}
