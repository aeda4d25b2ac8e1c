/*
 * Shifts all frequencies of a stereo buffer by the same number of hertz. A complex filter turns
 * each real channel into a signal with almost only positive frequencies, a rotating phase moves
 * that signal, and a second filter removes what has crossed zero before the real part is kept. The
 * result is mixed with the dry input and clipped. prepare() has to run before process(), as it
 * creates the filters. Results are compared bit for bit, so the grouping of the float arithmetic
 * matters as much as its meaning.
 */
#include "tests/support/PlainShifter.h"

#include <cmath>

namespace
{
constexpr float twoPi = 6.2831855f;

// One row for each section of PlainFilter, so there must be as many rows as sections. The real
// parts of the poles are all negative, which keeps the filter stable.
constexpr struct
{
    float coefficientRe, coefficientIm, poleRe, poleIm;
} design[] = {
    { -0.000224352087f, 0.00543499039f, -0.00495335972f, 0.00925798807f },
    { 0.0107500562f, -0.0173890684f, -0.0178594906f, 0.0273493733f },
    { -0.0456795879f, 0.0229166932f, -0.0413714387f, 0.0744756907f },
    { 0.112825006f, 0.00278413668f, -0.0882148445f, 0.178349674f },
    { -0.208067581f, -0.104628958f, -0.179229662f, 0.396013409f },
    { 0.287178367f, 0.336192399f, -0.338261813f, 0.829229534f },
    { -0.254675299f, -0.683033884f, -0.557688713f, 1.61298537f },
    { 0.0481081828f, 0.954061568f, -0.735157728f, 2.79987407f },
    { 0.227861360f, -0.891273558f, -0.719057381f, 4.16396189f },
    { -0.365411848f, 0.525088310f, -0.517871022f, 5.29724836f },
    { 0.280729055f, -0.155131206f, -0.280197471f, 5.99598598f },
    { -0.0935061797f, 0.00512245856f, -0.0852751359f, 6.30484915f },
};
} // namespace

float PlainFilter::getScaleFactor (double sampleRate)
{
    const float quotient = 20000.0f / (float) sampleRate;
    // At 48 kHz the quotient is about 0.417 and is used as it is. At 32 kHz it would be 0.625, so
    // 0.46 is used instead.
    return quotient < 0.46f ? quotient : 0.46f;
}

PlainFilter::PlainFilter (double sampleRate, float gain)
{
    const float factor = getScaleFactor (sampleRate);
    directGain = (gain * 0.00052411441f) * factor;

    for (size_t i = 0; i < sections.size(); ++i)
    {
        const float a = factor * design[i].poleRe, b = factor * design[i].poleIm;
        sections[i].cr = (factor * design[i].coefficientRe) * gain;
        sections[i].ci = (factor * design[i].coefficientIm) * gain;
        // This is the complex exponential of the scaled pole, in two parts. Its magnitude is exp
        // (a), below 1 for a negative a, so each section's state decays.
        sections[i].pr = std::exp (a) * std::cos (b);
        sections[i].pi = std::exp (a) * std::sin (b);
    }
}

std::complex<float> PlainFilter::processReal (float x)
{
    float re = x * directGain, im = 0.0f;

    for (auto& s : sections)
    {
        // Both halves are computed from the old state before either is stored. Writing s.sr any
        // earlier would spoil the line for si.
        const float sr = (s.pr * s.sr - s.pi * s.si) + s.cr * x;
        const float si = (s.pi * s.sr + s.pr * s.si) + s.ci * x;
        re += s.sr = sr;
        im += s.si = si;
    }

    return { re, im };
}

std::complex<float> PlainFilter::processComplex (std::complex<float> x)
{
    float re = directGain * x.real(), im = directGain * x.imag();

    for (auto& s : sections)
    {
        // The same recursion as in processReal(), with the full complex product of coefficient and
        // input.
        const float sr = ((s.pr * s.sr - s.pi * s.si) + s.cr * x.real()) - s.ci * x.imag();
        const float si = ((s.pi * s.sr + s.pr * s.si) + s.ci * x.real()) + s.cr * x.imag();
        re += s.sr = sr;
        im += s.si = si;
    }

    return { re, im };
}

void PlainShifter::prepare (double sampleRate, int maximumBlockSize)
{
    // A real tone is half positive and half negative frequency. The input filter keeps one half,
    // and the gain of 2 makes up for the other. New filters also start with their state at zero.
    inputFilters.assign (2, PlainFilter (sampleRate, 2.0f));
    outputFilters.assign (2, PlainFilter (sampleRate, 1.0f));
    radiansPerHz = twoPi / (float) sampleRate;
    mixer.prepare ({ (double) (float) sampleRate, (juce::uint32) maximumBlockSize, 2 });
    mixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);
}

void PlainShifter::process (juce::AudioBuffer<float>& buffer, float shiftHz, float mix)
{
    const juce::ScopedNoDenormals noDenormals;
    const juce::dsp::AudioBlock<float> block (buffer);
    const float increment = shiftHz * radiansPerHz, start = phase;

    mixer.setWetMixProportion (mix);

    // An empty block still sets the mix, but leaves the phase and the filters alone.
    if (block.getNumSamples() == 0)
        return;

    // The loop below overwrites the buffer in place, so the dry signal has to be put aside first.
    mixer.pushDrySamples (block);

    for (size_t channel = 0; channel < 2; ++channel)
    {
        auto* x = block.getChannelPointer (channel);
        // Both channels start from the same phase, or they would drift apart. After the second
        // one, phase stands at the end of the block.
        phase = start;

        for (size_t n = 0; n < block.getNumSamples(); ++n)
        {
            const auto z = inputFilters[channel].processReal (x[n]);
            const float cs = std::cos (phase), sn = std::sin (phase);
            const std::complex<float> r (z.real() * cs - z.imag() * sn, z.real() * sn + z.imag() * cs);
            x[n] = outputFilters[channel].processComplex (r).real();
            phase += increment;
        }
    }

    // Wrapping keeps the phase small, as a float that grew without end would lose the precision to
    // add the increment. fmod keeps the sign, so downward shifts work too.
    phase = std::fmod (phase, twoPi);
    mixer.mixWetSamples (block);

    for (auto* x : { block.getChannelPointer (0), block.getChannelPointer (1) })
        juce::FloatVectorOperations::clip (x, x, -52.0f, 52.0f, buffer.getNumSamples());
}
