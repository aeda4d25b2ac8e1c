/*
 * Replaces the C allocation functions with counting ones that forward to glibc, then requires that
 * the count stay at zero while blocks of several sizes are processed. A second test looks for
 * subnormal samples in a long decay. The count is kept per thread, so it covers the thread that
 * runs the test and no other.
 */
#include "tests/support/PluginTest.h"

namespace
{
thread_local int numAllocations = 0;
}

// Counted at malloc, as JUCE's containers bypass operator new. A sanitizer owns malloc, and offers a hook instead.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" void __sanitizer_malloc_hook (const volatile void*, size_t)
{
    ++numAllocations;
}
#else
extern "C"
{
    // These are glibc's own entry points. Forwarding to malloc itself would recurse without end.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);

    void* malloc (size_t size) noexcept
    {
        ++numAllocations;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_realloc (block, size);
    }
}
#endif

using RealTime = PluginTest;

TEST_F (RealTime, ProcessingAllocatesNothing)
{
    numAllocations = 0;
    processor.prepareToPlay (oneSecond, 4096);
    ASSERT_GT (numAllocations, 0) << "the count misses the mixer's buffer";

    for (const auto numFrames : { 4096, 1, 100, 512 })
    {
        set ("TARV", (float) numFrames / 10);
        set ("MIX", (float) numFrames / 5000);
        auto block = makeNoise (numFrames);
        block.setSample (0, 0, numFrames == 100 ? 3.0e38f : NAN);

        // Reset only now, because making the noise buffer allocates too.
        numAllocations = 0;
        processBlock (block);
        // Copied first, so that nothing the assertion allocates can enter the figure.
        const auto counted = numAllocations;
        EXPECT_EQ (counted, 0) << numFrames;
    }
}

TEST_F (RealTime, DecayNeverGoesDenormal)
{
    // One sample of sound and then silence, so the output is the filters' decay towards zero.
    auto audio = generate (2 * oneSecond, [] (int n) { return n == 0; });
    audio = process (audio);

    for (int n = 0; n < audio.getNumSamples(); ++n)
        ASSERT_NE (std::fpclassify (audio.getSample (0, n)), FP_SUBNORMAL) << n;

    EXPECT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled()) << "the host's mode must come back";
}
