/*
 * Pins the plain shifter to known figures, then compares the processor with it bit for bit over
 * many rates, block sizes and parameter values. The later tests cover clipping, a missing play
 * head, and input or automation that is not finite. Several of them run a twin through the same
 * blocks except for the disturbance under test, so a difference in output betrays state that
 * should not have changed. Both twins must therefore be fed in step, because their phase and
 * filters carry over from block to block.
 */
#include "tests/support/PlainShifter.h"
#include "tests/support/PluginTest.h"

// The plain shifter is the yardstick for the real one, so it is pinned to known figures and tones first.

TEST (PlainShifter, TurnsAtTheKnownRate)
{
    for (const auto sign : { 1.0f, -1.0f })
    {
        PlainShifter plain;
        plain.prepare (44100, 512);
        // This is two pi divided by the rate, in single precision.
        EXPECT_EQ (plain.radiansPerHz, 0.000142475867f);
        plain.prepare (48000, 512);
        EXPECT_EQ (plain.radiansPerHz, 0.000130899702f);

        auto block = makeNoise (512);
        plain.process (block, sign * 1000.0f, 1.0f);
        // 512 samples at 1000 Hz and a rate of 48000 make 10.667 turns, and the two thirds left
        // over are about 4.189 radians. The exact figure includes the rounding gathered on the
        // way. A downward shift keeps its phase negative.
        EXPECT_EQ (plain.phase, sign * 4.1890955f);
    }
}

TEST (PlainShifter, MovesTonesByHertzAndSilencesThoseCarriedBelowZero)
{
    // The rows with an amplitude of 0 look where nothing may be heard: at the input's own pitch,
    // at the mirror image 800 of 1200, and at 200, where 100 - 300 = -200 would fold back.
    const struct
    {
        double input, shift, output, amplitude;
    } cases[] = { { 5000, 0, 5000, 1.01 }, { 1000, 200, 1200, 0.96 }, { 1000, -200, 800, 0.94 },
                  { 1000, 200, 1000, 0 },  { 1000, 200, 800, 0 },     { 100, -300, 200, 0 } };

    for (const auto& c : cases)
    {
        PlainShifter plain;
        plain.prepare (oneSecond, 512);
        auto audio = makeSine (c.input, oneSecond / 2);
        forEachBlock (audio, 512, [&] (Audio& block) { plain.process (block, (float) c.shift, 1.0f); });

        EXPECT_NEAR (measureTone (audio, 0, c.output), c.amplitude, 0.006) << c.input << " shifted by " << c.shift;
    }
}

using Shifter = PluginTest;

TEST_F (Shifter, GivesThePlainShiftersBitsAtEveryRateAndBlockSize)
{
    // One pair of shifters throughout, as the phase and the mix must carry across each new prepare.
    PlainShifter plain;
    juce::Random random (2);

    for (const auto rate : { 8000.0, 22050.0, 43478.0, 44100.0, 48000.0, 88200.5, 192000.0 })
    {
        for (const auto maximum : { 1, 7, 512, 8192, 70000 })
        {
            processor.prepareToPlay (rate, maximum);
            plain.prepare (rate, maximum);

            // A full block, an empty one, one of random length and a single frame. The empty one
            // must leave the state as it was.
            for (const auto numFrames : { maximum, 0, 1 + random.nextInt (std::min (maximum, 999)), 1 })
            {
                set ("TARV", random.nextFloat() * 2000.0f - 1000.0f);
                set ("MIX", random.nextFloat());

                auto actual = makeNoise (numFrames, random.nextInt());
                // The louder blocks can reach the clip level of 52, so clipping is compared as
                // well.
                actual.applyGain (random.nextBool() ? 1.0f : 100.0f);
                auto expected = actual;
                processBlock (actual);
                // The values are read back rather than reused, because the parameters round to
                // hundredths and the raw random numbers would give other bits.
                plain.process (expected, get ("TARV"), get ("MIX"));

                // Stops at the first difference, since the state carries on and later blocks would
                // differ as a consequence.
                ASSERT_TRUE (haveSameBits (actual, expected)) << numFrames << " of " << maximum << " at " << rate;
            }
        }
    }
}

TEST_F (Shifter, DryMixIsTheInputClipped)
{
    set ("TARV", 300.0f);
    set ("MIX", 0.0f);
    // Played and thrown away, so that the mix has settled at 0 before the block that is compared.
    process (makeNoise (oneSecond / 10));

    auto input = makeNoise (512), expected = input;
    input.setSample (0, 5, 60.0f);
    expected.setSample (0, 5, 52.0f);
    input.setSample (1, 9, -100.0f);
    expected.setSample (1, 9, -52.0f);

    EXPECT_TRUE (haveSameBits (process (input), expected));
}

TEST_F (Shifter, BlockWithoutAPlayHeadPassesUntouchedAndLeavesNoTrace)
{
    Rig undisturbed;
    undisturbed.set ("TARV", 440.0f);
    set ("TARV", 440.0f);

    auto loud = makeNoise (300);
    loud.applyGain (100.0f);
    processor.setPlayHead (nullptr);
    // The block is loud enough to be clipped if it were processed, so equal bits show that it was
    // left alone.
    EXPECT_TRUE (haveSameBits (process (loud), loud));

    processor.setPlayHead (&playHead);
    // Had the block without a play head moved the phase or fed the filters, the two outputs would
    // part here.
    EXPECT_TRUE (haveSameBits (process (loud), undisturbed.process (loud)));
}

TEST_F (Shifter, NonFiniteInputCountsAsZeroInBothPaths)
{
    Rig other;
    other.set ("MIX", 0.5f);
    // At half mix both the dry and the shifted signal are heard, so a bad sample that got through
    // either one would show.
    set ("MIX", 0.5f);

    for (const auto bad : { NAN, INFINITY, -INFINITY })
    {
        auto input = makeNoise (2048), zeroed = input;

        for (const auto& [channel, frame] : { std::pair (0, 100), { 1, 511 } })
        {
            input.setSample (channel, frame, bad);
            zeroed.setSample (channel, frame, 0.0f);
        }

        EXPECT_TRUE (haveSameBits (process (input), other.process (zeroed))) << bad;
    }
}

TEST_F (Shifter, OverflowedChannelStartsCleanWithTheNextBlock)
{
    // One huge sample leaves the filters finite but deafening. A run of them makes them infinite.
    for (const auto& [channel, numSpikes] : { std::pair (0, 1), { 0, 8 }, { 1, 8 } })
    {
        // The twin hears silence where the first instance overflows, so its filters are what clean ones would be.
        Rig overflowed, twin;
        overflowed.set ("TARV", 200.0f);
        twin.set ("TARV", 200.0f);

        auto quiet = makeNoise (512);
        quiet.clear (channel, 0, 512);
        auto spiked = quiet;
        std::fill_n (spiked.getWritePointer (channel, 100), numSpikes, 3.0e38f);

        const auto output = overflowed.process (spiked);
        EXPECT_TRUE (isFinite (output));
        // After one spike the filters still ring beyond the clip level at the end of the block, so
        // the sample sits at 52. After eight they are no longer finite, and the channel gives
        // zeros.
        EXPECT_EQ (std::abs (output.getSample (channel, 511)), numSpikes == 1 ? 52.0f : 0.0f);
        // The other channel must not notice the overflow.
        EXPECT_TRUE (haveSameBits (output, twin.process (quiet), 1 - channel));
        // Both channels match again, so the filters were cleared while the phase moved on as
        // usual. This holds for the single spike too, although its filters stayed finite.
        EXPECT_TRUE (haveSameBits (overflowed.process (makeNoise (512)), twin.process (makeNoise (512))));
    }
}

TEST_F (Shifter, LoudBlockRingsOutLikeAnyOther)
{
    PlainShifter plain;
    plain.prepare (oneSecond, 512);

    auto expected = makeNoise (2048);
    expected.applyGain (0, 512, 1.0e15f);
    // The real output has to be taken first, as the plain shifter then overwrites the buffer in
    // place.
    const auto actual = process (expected);
    forEachBlock (expected, 512, [&] (Audio& block) { plain.process (block, 0.0f, 1.0f); });

    EXPECT_TRUE (haveSameBits (actual, expected));
}

TEST_F (Shifter, NanFromAutomationPassesWithItsBlock)
{
    for (const auto* id : { "TARV", "MIX" })
    {
        // Writing to the raw value goes past the parameter's own limits and rounding, which is how
        // a NaN can arrive at all.
        auto& value = *processor.apvts.getRawParameterValue (id);
        const auto good = value.exchange (NAN);
        EXPECT_LT (process (makeNoise (512)).getMagnitude (0, 512), 10.0f) << id;

        value = good;
        // A NaN kept in the phase, the mix or the filters would spoil this tone, so its full level
        // shows that none was.
        EXPECT_NEAR (measureTone (process (makeSine (5000, oneSecond / 4)), 0, 5000), 1.01, 0.01) << id;
    }
}
