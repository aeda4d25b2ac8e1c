#pragma once

#include "engine/dsp/HilbertFilter.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

/** Moves every frequency of a stereo signal by the same number of hertz, and blends the result with the input.

    The first filter keeps only the positive frequencies, a rotation moves them, and the second filter drops
    whatever was carried below 0 Hz, which would otherwise fold back up. Once prepared, the shifter belongs to the
    audio thread.
*/
class HilbertShifter
{
public:
    explicit HilbertShifter (juce::AudioProcessorValueTreeState& parameters);

    /** Clears the filters and the mixer. The rotation carries on from where it stood. */
    void prepare (double newSampleRate, int maximumBlockSize);

    /** Processes a stereo block in place at the parameters' current values, without allocating or locking. */
    void process (juce::dsp::AudioBlock<float>& block) noexcept;

private:
    void shift (juce::dsp::AudioBlock<float>& block) noexcept;
    void recoverFromOverflow() noexcept;

    juce::AudioProcessorValueTreeState* valueTreeState;
    std::atomic<float>* shiftParameter = nullptr;
    std::atomic<float>* mixParameter = nullptr;
    float sampleRate = 0.0f, blockSize = 0.0f;
    HilbertFilter inputFilter, outputFilter;
    float shiftHz = 0.0f, radiansPerHz = 0.0f, phase = 0.0f;
    juce::dsp::DryWetMixer<float> dryWetMixer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HilbertShifter)
};
