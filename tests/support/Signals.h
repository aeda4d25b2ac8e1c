/*
 * Makes stereo test signals, cuts them into blocks and measures or compares the results. The
 * generators all go through generate(), and the tones and their measurement share phasor(), so
 * both count frames and phase alike.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <complex>
#include <numbers>

using Audio = juce::AudioBuffer<float>;

/* Serves both as a number of frames and as the sample rate. */
inline constexpr int oneSecond = 48000;

inline std::complex<double> phasor (double hertz, int frame, double sampleRate = oneSecond)
{
    return std::polar (1.0, 2.0 * std::numbers::pi * hertz * frame / sampleRate);
}

template <typename Generator>
Audio generate (int numFrames, Generator&& sampleAt)
{
    Audio audio (2, numFrames);

    /* One channel is filled completely before the next, so a generator with a state, such as the
       one for noise, runs on and gives the second channel other values. */
    for (int channel = 0; channel < 2; ++channel)
        for (int n = 0; n < numFrames; ++n)
            audio.setSample (channel, n, (float) sampleAt (n));

    return audio;
}

inline Audio makeSine (double hertz, int numFrames)
{
    return generate (numFrames, [&] (int n) { return phasor (hertz, n).imag(); });
}

/** Different on each channel, and the same on every run. */
inline Audio makeNoise (int numFrames, int seed = 1)
{
    return generate (numFrames, [random = juce::Random (seed)] (int) mutable { return random.nextFloat() * 2 - 1; });
}

/** The amplitude of one frequency in the last tenth of a second. */
inline double measureTone (const Audio& audio, int channel, double hertz)
{
    /* The audio must have at least these 4800 frames. Multiples of 10 Hz fit whole cycles into
       them, so such tones don't leak into each other's measurement. */
    constexpr int length = oneSecond / 10;
    std::complex<double> sum;

    for (int n = audio.getNumSamples() - length; n < audio.getNumSamples(); ++n)
        sum += (double) audio.getSample (channel, n) * phasor (-hertz, n);

    /* A sine of amplitude 1 adds up to half the length, hence the 2. Taking the magnitude makes
       its phase irrelevant. */
    return 2.0 * std::abs (sum) / length;
}

template <typename Process>
void forEachBlock (Audio& audio, int blockSize, Process&& process)
{
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        /* The block refers to the audio's own memory, so whatever process writes lands in the
           audio. The last block may be shorter: 1000 frames in blocks of 512 give 512 and 488. */
        Audio block (audio.getArrayOfWritePointers(), 2, start, std::min (blockSize, audio.getNumSamples() - start));
        process (block);
    }
}

inline bool haveSameBits (const Audio& a, const Audio& b, int channel)
{
    const auto size = sizeof (float) * (size_t) a.getNumSamples();
    /* The lengths are compared first, so that memcmp never reads past the shorter one. Comparing
       bytes tells 0 from -0 and lets identical NaNs match. */
    return a.getNumSamples() == b.getNumSamples()
           && std::memcmp (a.getReadPointer (channel), b.getReadPointer (channel), size) == 0;
}

inline bool haveSameBits (const Audio& a, const Audio& b)
{
    return haveSameBits (a, b, 0) && haveSameBits (a, b, 1);
}

inline bool isFinite (const Audio& audio)
{
    for (int channel = 0; channel < 2; ++channel)
        for (int n = 0; n < audio.getNumSamples(); ++n)
            if (! std::isfinite (audio.getSample (channel, n)))
                return false;

    return true;
}
