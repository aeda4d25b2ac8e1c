/*
 * Feeds thousands of slightly damaged states to the two ways in, the host's state block and the
 * preset file. Each one must either be refused without a trace or leave a processor that still
 * plays and can save and restore itself. The undo history tells the two apart: a change is made
 * before each load, and only an accepted state clears it.
 */
#include "tests/support/PluginTest.h"

namespace
{
// Takes its bytes by value and makes one to three edits to that copy, so the seed stays whole for
// the next run.
std::string mutate (std::string bytes, juce::Random& random)
{
    // clang-format off
    static constexpr const char* splices[] = {
        "nan", "inf", "-1e39", "1e999", " value=\"nan\"", " id=\"MIX\"", " base64:a=\"9.\"",
        "\"", "'", "<", ">", "/>", "<a>", "</a>", "<a/>", "<!--", "-->", "<?", "?>", "<![CDATA[", "<!DOCTYPE a>",
        "&", "&#x", "&#0;", "&#55296;", "\xc3", "\xf0\x9f", "\xff\xfe", "\xef\xbb\xbf"
    };
    // clang-format on

    for (auto edits = 1 + random.nextInt (3); edits > 0 && ! bytes.empty(); --edits)
    {
        const auto at = (size_t) random.nextInt ((int) bytes.size());
        const auto length = (size_t) random.nextInt (24);
        const auto* splice = splices[random.nextInt ((int) std::size (splices))];

        switch (random.nextInt (7))
        {
            // This may leave nothing, and the loop then ends, as there is no position left to
            // choose.
            case 0: bytes.resize (at); break;
            case 1: bytes[at] = (char) random.nextInt (256); break;
            case 2: bytes.erase (at, length); break;
            case 3: bytes.insert (at, bytes.substr (at, length)); break;
            case 4: bytes.insert (at, splice); break;
            // Cases 5 and 6 both come here, so this edit is twice as likely as any other. The
            // search starts at a random position, and the bytes stay as they are if no value
            // follows it.
            default: // The start of a value, where a change is likeliest to be accepted.
                if (const auto value = bytes.find ("=\"", at); value != std::string::npos)
                    bytes.insert (value + 2, splice);
        }
    }

    return bytes;
}

struct BadInput : PluginTest
{
    BadInput()
    {
        set ("TARV", 123.45f);
        set ("MIX", 0.7f);
        processor.setLastSize (640, 360);
        presets.savePreset ("Seed.zqp");
    }

    void survive (const std::string& seed, const std::function<void (const std::string&)>& load)
    {
        constexpr int numRuns = 2500;
        // The fixed seed makes each run of the test try the same inputs.
        juce::Random random (2026);
        int numAccepted = 0;

        // Stops at the first failure, whose input the trace below prints.
        for (int run = 0; run < numRuns && ! HasFailure(); ++run)
        {
            const auto bytes = mutate (seed, random);
            SCOPED_TRACE (testing::PrintToString (bytes));

            // The sign flips each time, so there is a real change to undo. The state is saved
            // after it, since that is what a refusal must leave in place.
            turn ("TARV", get ("TARV") > 0.0f ? -1.0f : 1.0f);
            const auto before = save();
            load (bytes);

            // Only an accepted state clears the history.
            if (processor.undoManager.canUndo())
            {
                EXPECT_EQ (save(), before);
                continue;
            }

            ++numAccepted;
            const auto output = process (makeNoise (256));
            EXPECT_TRUE (isFinite (output));
            // Silence would be finite too, so the output must also have a level.
            EXPECT_GT (output.getMagnitude (0, 256), 0.01f);
            EXPECT_LT (output.getMagnitude (0, 256), 10.0f);

            Rig fresh;
            // Gives the new instance a history, so that its being empty afterwards shows the state
            // was accepted.
            fresh.turn ("MIX", 0.5f);
            fresh.restore (save());
            EXPECT_FALSE (fresh.processor.undoManager.canUndo());
            EXPECT_EQ (fresh.get ("TARV"), get ("TARV"));
            EXPECT_EQ (fresh.get ("MIX"), get ("MIX"));
        }

        // Between 5 and 95 percent, here 125 and 2375 of 2500, must be accepted. Outside that, one
        // of the two outcomes would hardly be tested.
        EXPECT_GT (numAccepted, numRuns / 20);
        EXPECT_LT (numAccepted, numRuns - numRuns / 20);
    }
};
} // namespace

TEST_F (BadInput, MutatedHostBlocksDoNoHarm)
{
    survive (save(), [this] (const std::string& bytes) { restore (bytes); });
}

TEST_F (BadInput, MutatedPresetFilesDoNoHarm)
{
    const auto file = music.getChildFile ("Seed.zqp");

    // The seed is read before the first run, as each run then overwrites the file.
    survive (file.loadFileAsString().toStdString(),
             [&] (const std::string& bytes)
             {
                 writeFile (file, bytes);
                 const auto loaded = presets.loadPreset ("Seed");
                 // The result must agree with what happened: true exactly when the history was
                 // cleared.
                 EXPECT_NE (loaded, processor.undoManager.canUndo());
             });
}
