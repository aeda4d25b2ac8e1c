#include "state/UntrustedXml.h"

#include "state/Conversions.h"
#include "state/Identifiers.h"
#include "state/TagScanner.h"

#include <algorithm>
#include <fstream>

namespace Solvane::UntrustedXml
{
namespace
{
    constexpr size_t maximumSize = 1 << 20;

    // Whatever the scanner admits is no larger than this once JUCE has written it: ten bytes to an escaped character,
    // two names (its own and its element's), two spaces to each level of depth, and some punctuation.
    static_assert (TagScanner::maximumItems * (12 * TagScanner::maximumLength + 2 * TagScanner::maximumItems + 16)
                   < maximumSize);

    std::string decode (std::string_view bytes)
    {
        // JUCE looks at one byte more than it is given, and its check lets some broken UTF-8 through.
        const std::string terminated (bytes);
        const auto text = juce::String::createStringFromData (terminated.c_str(), (int) terminated.size());
        return Conversions::fromUntrustedUtf8 (text.toRawUTF8()).toStdString();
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

    /** Whether the state is still within bounds with all that Tarv may add to it. Saving doesn't change the answer, so
        whatever is accepted can be saved and read back any number of times.
    */
    bool hasRoomForOurOwn (const juce::ValueTree& stored)
    {
        auto tree = stored.createCopy();
        tree.getOrCreateChildWithName (Ids::presetState, nullptr).setProperty (Ids::currentPreset, {}, nullptr);

        for (const auto* dimension : { Ids::width, Ids::height })
            tree.getOrCreateChildWithName (Ids::lastSize, nullptr).setProperty (dimension, {}, nullptr);

        for (const auto* id : { Ids::shiftParameter, Ids::mixParameter })
            if (! tree.getChildWithProperty (Ids::id, id).isValid())
                tree.appendChild ({ Ids::parameter, { { Ids::id, id } } }, nullptr);

        for (auto child : tree)
            if (child.hasProperty (Ids::id))
                child.setProperty (Ids::value, {}, nullptr);

        return TagScanner::extractTags (tree.toXmlString().toStdString()).has_value();
    }

    juce::ValueTree read (std::string_view bytes)
    {
        if (bytes.size() <= maximumSize)
            if (const auto tags = TagScanner::extractTags (decode (bytes)))
                if (const auto element = juce::parseXML (juce::String (*tags)))
                    if (auto tree = createTree (*element); hasRoomForOurOwn (tree))
                        return tree;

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
    return read ({ text, end });
}

juce::ValueTree readFile (const juce::File& file)
{
    const auto path = Conversions::toNativePath (file);

    // Opening a pipe or a device might never end.
    if (std::error_code error; ! std::filesystem::is_regular_file (path, error))
        return {};

    // One byte too many shows that a file is too large. Its stated size wouldn't: on Windows a link has none.
    const juce::HeapBlock<char> contents (maximumSize + 1);
    std::ifstream stream (path, std::ios::binary);
    stream.read (contents.get(), maximumSize + 1);
    return read ({ contents.get(), (size_t) stream.gcount() });
}
} // namespace Solvane::UntrustedXml
