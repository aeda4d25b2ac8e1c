#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <complex>

/** Passes positive frequencies and rejects negative ones, which turns a real signal into an analytic one.

    It is twelve complex one-pole sections in parallel with a direct path, with separate state for each of two
    channels. Once prepared, it belongs to the audio thread.
*/
class HilbertFilter
{
public:
    static constexpr int numChannels = 2;

    /** Designs the filter for the sample rate and clears both channels. */
    void prepare (const juce::dsp::ProcessSpec& spec, float gain) noexcept;

    std::complex<float> processReal (float x, int channel) noexcept;
    std::complex<float> processComplex (std::complex<float> x, int channel) noexcept;

    /** Whether the channel's state is no longer finite, or so large that it might as well not be. */
    bool hasOverflowed (int channel) const noexcept;
    void clearState (int channel) noexcept;

private:
    using Lanes = juce::dsp::SIMDRegister<float>;

    static constexpr size_t numSections = 12;
    static_assert (numSections % Lanes::size() == 0, "The sections must fill whole registers: build without AVX2");

    /** A complex number for each section, split so that neighbouring sections can be stepped at once. */
    struct Sections
    {
        std::pair<Lanes, Lanes> load (size_t first) const noexcept
        {
            return { Lanes::fromRawArray (&re[first]), Lanes::fromRawArray (&im[first]) };
        }

        void store (size_t first, Lanes newRe, Lanes newIm) noexcept
        {
            newRe.copyToRawArray (&re[first]);
            newIm.copyToRawArray (&im[first]);
        }

        std::complex<float> addInOrderTo (float sumRe, float sumIm) const noexcept
        {
            for (size_t i = 0; i < numSections; ++i)
            {
                sumRe += re[i];
                sumIm += im[i];
            }

            return { sumRe, sumIm };
        }

        alignas (Lanes) std::array<float, numSections> re {}, im {};
    };

    Sections coefficients, poles;
    std::array<Sections, numChannels> states;
    float directGain = 0.0f;
};

// The grouping of every sum here is part of the sound: regrouping one changes the last bits of a render. That is why
// the sections are stepped four at a time but added up one by one.

inline std::complex<float> HilbertFilter::processReal (float x, int channel) noexcept
{
    auto& state = states[(size_t) channel];

    for (size_t i = 0; i < numSections; i += Lanes::size())
    {
        const auto [sr, si] = state.load (i);
        const auto [pr, pi] = poles.load (i);
        const auto [cr, ci] = coefficients.load (i);
        state.store (i, (pr * sr - pi * si) + cr * x, (pi * sr + pr * si) + ci * x);
    }

    return state.addInOrderTo (x * directGain, 0.0f);
}

inline std::complex<float> HilbertFilter::processComplex (std::complex<float> x, int channel) noexcept
{
    auto& state = states[(size_t) channel];
    const auto xr = x.real(), xi = x.imag();

    for (size_t i = 0; i < numSections; i += Lanes::size())
    {
        const auto [sr, si] = state.load (i);
        const auto [pr, pi] = poles.load (i);
        const auto [cr, ci] = coefficients.load (i);
        state.store (i, ((pr * sr - pi * si) + cr * xr) - ci * xi, ((pi * sr + pr * si) + ci * xr) + cr * xi);
    }

    return state.addInOrderTo (directGain * xr, directGain * xi);
}
