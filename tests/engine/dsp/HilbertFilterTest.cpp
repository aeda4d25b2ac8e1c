/*
 * Measures the plain filter with complex tones and then holds the real filter to it sample by
 * sample. A complex tone has one signed frequency, so calling the same helper with hertz and
 * -hertz tells apart what passes and what is rejected.
 */
#include "engine/dsp/HilbertFilter.h"
#include "tests/support/PlainShifter.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace
{
/** The steady-state magnitude for a complex tone, at a gain of 1. */
double measureResponse (double sampleRate, double hertz)
{
    PlainFilter filter (sampleRate, 1.0f);
    std::complex<float> output;

    // A quarter of a second, 12000 samples at 48000, gives the start-up transient time to die
    // away, so the last output is the settled one.
    for (int n = 0; n < (int) sampleRate / 4; ++n)
        output = filter.processComplex (std::complex<float> (phasor (hertz, n, sampleRate)));

    return std::abs (output);
}
} // namespace

// The plain filter is the yardstick for the real one, so it is pinned to known figures first.

TEST (PlainFilter, HasTheDesignsConstants)
{
    // The factor is 20000 / rate, but at most 0.46. A rate of 43479 still gives 0.45999, while
    // 43478 would give 0.460003 and is held at the limit.
    const std::pair<double, float> factors[] = { { 44100, 0.453514725f }, { 48000, 0.416666657f },
                                                 { 96000, 0.208333328f }, { 192000, 0.104166664f },
                                                 { 43479, 0.45999217f },  { 43478, 0.460000008f },
                                                 { 22050, 0.460000008f } };

    for (const auto& [rate, factor] : factors)
        EXPECT_EQ (PlainFilter::getScaleFactor (rate), factor) << rate;

    EXPECT_EQ (PlainFilter (48000, 2.0f).directGain, 0.000436761999f);
    EXPECT_EQ (PlainFilter (48000, 1.0f).directGain, 0.000218380999f);

    const auto first = PlainFilter (48000, 2.0f).processReal (1.0f);
    EXPECT_NEAR (first.real(), 0.0003427, 1.0e-7);
    EXPECT_NEAR (first.imag(), 0.0001199, 1.0e-7);
}

TEST (PlainFilter, PassesPositiveFrequenciesAndRejectsNegativeOnes)
{
    for (const auto rate : { 44100.0, 48000.0, 192000.0 })
    {
        for (const auto hertz : { 100.0, 300.0, 1000.0, 5000.0, 12000.0, 20000.0 })
        {
            SCOPED_TRACE (testing::Message() << hertz << " Hz at " << rate);
            const auto passed = measureResponse (rate, hertz);
            EXPECT_GE (passed, 0.956);
            EXPECT_LE (passed, 1.013);
            EXPECT_LE (measureResponse (rate, -hertz), 0.002);
        }

        // Outside the band the response falls off: gently towards zero hertz, steeply above 20000.
        for (const auto& [hertz, magnitude] : { std::pair (0, 0.18), { 20, 0.59 }, { 20500, 0.24 }, { 21000, 0.06 } })
            EXPECT_NEAR (measureResponse (rate, hertz), magnitude, 0.01) << hertz << " Hz at " << rate;
    }

    // At 32000 the factor is held at 0.46, so the edge that lies at 20000 Hz for a rate of 48000
    // moves down to 0.46 * 32000 = 14720 Hz.
    EXPECT_NEAR (measureResponse (32000, 14720), measureResponse (48000, 20000), 0.001);
}

TEST (HilbertFilter, GivesThePlainFiltersBitsOnEachChannelAfterEveryPrepare)
{
    const auto noise = makeNoise (2000);
    HilbertFilter filter;

    // The same filter is prepared again each time while the plain ones are new, so state left from
    // the previous rate would show. NaN equals nothing, so the comparison also demands usable
    // output at a rate of zero or NaN.
    for (const auto rate : { 48000.0, 8000.0, 43479.0, 0.0, (double) NAN })
    {
        filter.prepare ({ rate, 512, 2 }, 2.0f);
        PlainFilter left (rate, 2.0f), right (rate, 2.0f);

        for (int n = 0; n < noise.getNumSamples(); ++n)
        {
            const std::complex x (noise.getSample (0, n), noise.getSample (1, n));
            // The channels take turns within one frame, so state shared between them would show at
            // once.
            ASSERT_EQ (filter.processReal (x.real(), 0), left.processReal (x.real())) << rate;
            ASSERT_EQ (filter.processComplex (x, 1), right.processComplex (x)) << rate;
        }
    }
}
