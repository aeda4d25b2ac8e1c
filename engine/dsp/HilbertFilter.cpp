#include "engine/dsp/HilbertFilter.h"

#include <algorithm>
#include <cmath>

namespace
{
// The design in the s-plane, with the top of the pass band at a scale factor of 1.
// clang-format off
constexpr std::complex<float> baseCoefficients[] = {
    { -0.000224352087f, 0.00543499039f },
    { 0.0107500562f, -0.0173890684f },
    { -0.0456795879f, 0.0229166932f },
    { 0.112825006f, 0.00278413668f },
    { -0.208067581f, -0.104628958f },
    { 0.287178367f, 0.336192399f },
    { -0.254675299f, -0.683033884f },
    { 0.0481081828f, 0.954061568f },
    { 0.227861360f, -0.891273558f },
    { -0.365411848f, 0.525088310f },
    { 0.280729055f, -0.155131206f },
    { -0.0935061797f, 0.00512245856f },
};

constexpr std::complex<float> basePoles[] = {
    { -0.00495335972f, 0.00925798807f },
    { -0.0178594906f, 0.0273493733f },
    { -0.0413714387f, 0.0744756907f },
    { -0.0882148445f, 0.178349674f },
    { -0.179229662f, 0.396013409f },
    { -0.338261813f, 0.829229534f },
    { -0.557688713f, 1.61298537f },
    { -0.735157728f, 2.79987407f },
    { -0.719057381f, 4.16396189f },
    { -0.517871022f, 5.29724836f },
    { -0.280197471f, 5.99598598f },
    { -0.0852751359f, 6.30484915f },
};
// clang-format on

constexpr float baseDirectGain = 0.00052411441f;

/** Puts the top of the pass band at 20 kHz, or just under the Nyquist frequency at rates too low for that. */
float getScaleFactor (float sampleRate)
{
    constexpr auto largest = 0.46f;
    const auto factor = 20000.0f / sampleRate;
    return factor < largest ? factor : largest;
}
} // namespace

void HilbertFilter::prepare (const juce::dsp::ProcessSpec& spec, float gain) noexcept
{
    static_assert (std::size (baseCoefficients) == numSections && std::size (basePoles) == numSections);

    const auto factor = getScaleFactor ((float) spec.sampleRate);
    directGain = (gain * baseDirectGain) * factor;

    for (size_t i = 0; i < numSections; ++i)
    {
        coefficients.re[i] = (factor * baseCoefficients[i].real()) * gain;
        coefficients.im[i] = (factor * baseCoefficients[i].imag()) * gain;

        const auto radius = std::exp (factor * basePoles[i].real());
        const auto angle = factor * basePoles[i].imag();
        poles.re[i] = radius * std::cos (angle);
        poles.im[i] = radius * std::sin (angle);
    }

    states = {};
}

bool HilbertFilter::hasOverflowed (int channel) const noexcept
{
    // No signal comes near 400 dB over full scale. A lone sample close to the largest float does, without quite
    // making the state infinite, and would ring at the clip level for most of a second.
    const auto isSane = [] (float value) { return std::abs (value) < 1.0e20f; };
    const auto& state = states[(size_t) channel];
    return ! (std::ranges::all_of (state.re, isSane) && std::ranges::all_of (state.im, isSane));
}

void HilbertFilter::clearState (int channel) noexcept
{
    states[(size_t) channel] = {};
}
