#pragma once

#include <juce_core/juce_core.h>

#include <charconv>
#include <filesystem>

/** For the places where JUCE's own conversions can't be trusted. Any thread may call these. */
namespace Solvane::Conversions
{
/** JUCE keeps broken UTF-8 as it is, and then disagrees with itself about its length, which overflows the heap. This
    encodes each character afresh, so only sound text comes through unchanged.
*/
juce::String fromUntrustedUtf8 (const char* terminatedBytes);

/** JUCE writes numbers in the process's C++ locale, which the host or any other plug-in may set, but reads them in
    the classic one. This writes them as printf does there.
*/
juce::String formatNumber (double number, std::chars_format format, int precision);

std::filesystem::path toNativePath (const juce::File& file);
} // namespace Solvane::Conversions
