#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** Reads state that came from outside. Both functions return an invalid tree for anything they refuse: XML that
    isn't well-formed, has a document type declaration or is too large to be saved and read again. Any thread may
    call them.
*/
namespace Solvane::UntrustedXml
{
/** Reads the envelope that juce::AudioProcessor::copyXmlToBinary writes. */
juce::ValueTree readBlock (const void* data, int sizeInBytes);

/** Reads a text file, with or without a byte-order mark. */
juce::ValueTree readFile (const juce::File& file);
} // namespace Solvane::UntrustedXml
