#include "engine/dsp/HilbertShifter.h"

#include "state/Identifiers.h"

#include <cmath>
#include <span>

namespace
{
constexpr auto numChannels = HilbertFilter::numChannels;
constexpr auto twoPi = juce::MathConstants<float>::twoPi;

void silenceNonFiniteSamples (juce::dsp::AudioBlock<float>& block) noexcept
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        for (auto& sample : std::span (block.getChannelPointer (channel), block.getNumSamples()))
            sample = std::isfinite (sample) ? sample : 0.0f;
}
} // namespace

HilbertShifter::HilbertShifter (juce::AudioProcessorValueTreeState& parameters) : valueTreeState (&parameters) {}

void HilbertShifter::prepare (double newSampleRate, int maximumBlockSize)
{
    sampleRate = (float) newSampleRate;
    blockSize = (float) maximumBlockSize;
    shiftParameter = valueTreeState->getRawParameterValue (Solvane::Ids::shiftParameter);
    mixParameter = valueTreeState->getRawParameterValue (Solvane::Ids::mixParameter);

    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) blockSize, numChannels };

    // Half of a real signal lies at negative frequencies, which the first filter drops.
    inputFilter.prepare (spec, 2.0f);
    outputFilter.prepare (spec, 1.0f);
    radiansPerHz = twoPi / sampleRate;

    dryWetMixer.prepare (spec);
    dryWetMixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);
}

void HilbertShifter::process (juce::dsp::AudioBlock<float>& block) noexcept
{
    jassert (block.getNumChannels() == numChannels);

    shiftHz = shiftParameter->load();

    // JUCE passes a host's NaN on, and in the mixer's gains it would pin the output to the clip level.
    if (const auto mix = mixParameter->load(); ! std::isnan (mix))
        dryWetMixer.setWetMixProportion (mix);

    if (block.getNumSamples() == 0)
        return;

    silenceNonFiniteSamples (block);
    dryWetMixer.pushDrySamples (block);

    shift (block);

    // Before the mix, so that an overflow in the filters can't take the dry signal with it.
    silenceNonFiniteSamples (block);
    recoverFromOverflow();

    dryWetMixer.mixWetSamples (block);
}

void HilbertShifter::shift (juce::dsp::AudioBlock<float>& block) noexcept
{
    const auto increment = shiftHz * radiansPerHz;

    for (size_t n = 0; n < block.getNumSamples(); ++n)
    {
        const auto cs = std::cos (phase), sn = std::sin (phase);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            auto& sample = block.getChannelPointer ((size_t) channel)[n];
            const auto z = inputFilter.processReal (sample, channel);
            const std::complex rotated (z.real() * cs - z.imag() * sn, z.real() * sn + z.imag() * cs);
            sample = outputFilter.processComplex (rotated, channel).real();
        }

        phase += increment;
    }

    phase = std::fmod (phase, twoPi);
}

void HilbertShifter::recoverFromOverflow() noexcept
{
    // Nothing else ever resets the phase, not even a new prepare.
    if (std::isnan (phase))
        phase = 0.0f;

    for (int channel = 0; channel < numChannels; ++channel)
    {
        // Both filters, as what is left in one could overflow the other again.
        if (inputFilter.hasOverflowed (channel) || outputFilter.hasOverflowed (channel))
        {
            inputFilter.clearState (channel);
            outputFilter.clearState (channel);
        }
    }
}
