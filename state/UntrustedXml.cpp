#include "state/UntrustedXml.h"

#include "state/TagScanner.h"

#include <algorithm>

namespace Solvane::UntrustedXml
{
namespace
{
    juce::String decode (const void* data, int sizeInBytes)
    {
        // JUCE's check lets some broken UTF-8 through, and its parser steps over such bytes blindly, even past the
        // end of the text. Encoding the characters afresh leaves none.
        return juce::String::createStringFromData (data, sizeInBytes).toUTF32();
    }

    /** Unlike juce::ValueTree::fromXml this leaves every attribute as text, where that would allocate any size that
        a "base64:" attribute claims to have.
    */
    juce::ValueTree createTree (const juce::XmlElement& element)
    {
        juce::ValueTree tree (element.getTagName());

        for (int i = 0, count = element.getNumAttributes(); i < count; ++i)
            tree.setProperty (element.getAttributeName (i), element.getAttributeValue (i), nullptr);

        for (const auto* child : element.getChildIterator())
            tree.appendChild (createTree (*child), nullptr);

        return tree;
    }

    juce::ValueTree read (const void* data, int sizeInBytes)
    {
        if (const auto tags = TagScanner::extractTags (decode (data, sizeInBytes).toStdString()))
            if (const auto element = juce::parseXML (juce::String (*tags)))
                return createTree (*element);

        return {};
    }
} // namespace

juce::ValueTree readBlock (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magicNumber = 0x21324356;
    constexpr int headerSize = 8;
    const auto* bytes = static_cast<const char*> (data);

    if (sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (bytes) != magicNumber)
        return {};

    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + sizeof (magicNumber));

    if (length <= 0)
        return {};

    const auto* text = bytes + headerSize;
    const auto* end = std::find (text, text + std::min (sizeInBytes - headerSize, length), '\0');
    return read (text, (int) (end - text));
}

juce::ValueTree readFile (const juce::File& file)
{
    constexpr auto maximumSize = 1 << 20; // Thousands of times what Tarv writes.

    // A pipe or a device has no size, and reading one might never end.
    const auto size = file.getSize();
    juce::MemoryBlock contents;

    if (size <= 0 || size > maximumSize || ! file.loadFileAsData (contents))
        return {};

    return read (contents.getData(), (int) contents.getSize());
}
} // namespace Solvane::UntrustedXml
