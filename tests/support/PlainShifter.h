#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <complex>
#include <vector>

/** One channel of the analytic filter, one section after another. */
struct PlainFilter
{
    static float getScaleFactor (double sampleRate);

    PlainFilter (double sampleRate, float gain);

    std::complex<float> processReal (float x);
    std::complex<float> processComplex (std::complex<float> x);

    struct Section
    {
        float cr, ci, pr, pi, sr, si;
    };

    std::array<Section, 12> sections {};
    float directGain;
};

/** What Tarv sounds like, written the plainest way and sharing no code with the plug-in. The tests hold the
    plug-in to its bits, and the benchmarks measure against its speed.
*/
struct PlainShifter
{
    void prepare (double sampleRate, int maximumBlockSize);
    void process (juce::AudioBuffer<float>& buffer, float shiftHz, float mix);

    std::vector<PlainFilter> inputFilters, outputFilters;
    float radiansPerHz = 0.0f, phase = 0.0f;
    juce::dsp::DryWetMixer<float> mixer;
};
