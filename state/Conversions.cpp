/*
 * Converts text, numbers and paths to forms that depend on neither the process's locale nor the
 * soundness of the input.
 */
#include "state/Conversions.h"

namespace Solvane::Conversions
{
juce::String fromUntrustedUtf8 (const char* terminatedBytes)
{
    std::vector<juce::juce_wchar> characters;

    for (juce::CharPointer_UTF8 rest (terminatedBytes); const auto character = rest.getAndAdvance();)
        characters.push_back (character);

    // The UTF-32 pointer finds the end of the text by this zero, even when there are no other
    // characters.
    characters.push_back (0);
    return juce::CharPointer_UTF32 (characters.data());
}

juce::String formatNumber (double number, std::chars_format format, int precision)
{
    char text[64];
    const auto [end, error] = std::to_chars (std::begin (text), std::end (text), number, format, precision);
    // A number that outgrows the buffer, such as 1e100 with its 101 digits in fixed notation,
    // gives an empty string.
    return error == std::errc() ? juce::String (text, (size_t) (end - text)) : juce::String();
}

std::filesystem::path toNativePath (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.getFullPathName().toWideCharPointer();
#else
    return file.getFullPathName().toRawUTF8();
#endif
}
} // namespace Solvane::Conversions
