/*
 * Checks what a host can see of the processor without playing audio: the bus layouts it accepts,
 * the limits and steps of its two parameters, and its program list. GoogleTest builds a new
 * fixture for each test, so values set in one test do not reach the next.
 */
#include "tests/support/PluginTest.h"

using Processor = PluginTest;

TEST_F (Processor, RunsOnlyStereoInAndOut)
{
    const auto stereo = juce::AudioChannelSet::stereo(), mono = juce::AudioChannelSet::mono();
    const auto off = juce::AudioChannelSet::disabled();

    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_TRUE (processor.isBusesLayoutSupported ({ { stereo }, { stereo } }));
    // An empty list means that there is no input bus at all, unlike the bus below that exists but
    // is disabled.
    EXPECT_FALSE (processor.isBusesLayoutSupported ({ {}, { stereo } }));

    for (const auto& [in, out] : { std::pair (mono, stereo), { stereo, mono }, { mono, mono }, { off, stereo } })
        EXPECT_FALSE (processor.isBusesLayoutSupported ({ { in }, { out } }));
}

TEST_F (Processor, ParametersSnapToHundredthsWithinTheirRange)
{
    // A value outside the range lands on the nearer limit, and one inside it on the nearest
    // hundredth, so 12.504 becomes 12.50.
    const struct
    {
        const char* id;
        float given, held;
    } cases[] = { { "MIX", 0.333f, 0.33f },   { "MIX", 2.0f, 1.0f },        { "MIX", -1.0f, 0.0f },
                  { "TARV", 12.504f, 12.5f }, { "TARV", 5000.0f, 1000.0f }, { "TARV", -5000.0f, -1000.0f } };

    // Read before anything is set, so these are the defaults.
    EXPECT_EQ (get ("TARV"), 0.0f);
    EXPECT_EQ (get ("MIX"), 1.0f);

    for (const auto& [id, given, held] : cases)
    {
        set (id, given);
        EXPECT_FLOAT_EQ (get (id), held) << id << " " << given;
    }
}

TEST_F (Processor, HasOneUnnamedProgram)
{
    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "Named");

    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");
}
