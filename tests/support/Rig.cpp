/*
 * Plays the host's part for one processor: it sets parameters, runs audio through in blocks, and
 * saves and restores state as bytes. The free functions build the XML, the binary envelope around
 * it and the preset files that tests load. restoreXml() joins the two halves by wrapping a text
 * and handing it to restore().
 */
#include "tests/support/Rig.h"

#include <fstream>

Rig::Rig()
{
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (oneSecond, 512);
}

void Rig::set (const char* parameterId, float value)
{
    auto* parameter = processor.apvts.getParameter (parameterId);
    // The host's side of a parameter runs from 0 to 1, so the value is converted from its own
    // units first. The id has to be one that the processor knows.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

float Rig::get (const char* parameterId) const
{
    return processor.apvts.getRawParameterValue (parameterId)->load();
}

void Rig::turn (const char* parameterId, float value)
{
    // Without a new transaction, this change would join the previous one and be undone along with
    // it.
    processor.undoManager.beginNewTransaction();
    set (parameterId, value);
    save(); // Rather than wait for the timer that would record it.
}

void Rig::processBlock (Audio& block)
{
    processor.processBlock (block, midi);
}

Audio Rig::process (Audio audio)
{
    // 512 is also the block size given to prepareToPlay(), which no block may exceed.
    forEachBlock (audio, 512, [this] (Audio& block) { processBlock (block); });
    return audio;
}

std::string Rig::save()
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    // Built from a range, the string keeps any zero bytes in the block.
    return { block.begin(), block.end() };
}

juce::ValueTree Rig::savedTree()
{
    const auto block = save();
    return juce::ValueTree::fromXml (*juce::AudioProcessor::getXmlFromBinary (block.data(), (int) block.size()));
}

void Rig::restore (const std::string& block)
{
    // With no terminator behind it, so that the sanitizer sees any read past the end.
    const std::vector<char> bytes (block.begin(), block.end());
    processor.setStateInformation (bytes.data(), (int) bytes.size());
}

void Rig::restoreXml (const std::string& xml)
{
    restore (wrapInEnvelope (xml));
}

std::string wrapInEnvelope (const std::string& xml)
{
    std::string block = "VC2!";

    // The length goes in with its lowest byte first, so 300 becomes 2C 01 00 00 in hex. It doesn't
    // count the zero that ends the text.
    for (const auto shift : { 0, 8, 16, 24 })
        block += (char) (xml.size() >> shift);

    return block + xml + '\0';
}

std::string stateWithShift (int hertz, const std::string& moreChildren)
{
    return R"(<valuetree><PARAM id="TARV" value=")" + std::to_string (hertz) + R"("/>)" + moreChildren + "</valuetree>";
}

std::string repeat (const std::string& text, int times)
{
    std::string result;

    for (int i = 0; i < times; ++i)
        result += text;

    return result;
}

void writeFile (const juce::File& file, const std::string& contents)
{
    file.getParentDirectory().createDirectory();
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream (file.getFullPathName().toStdString(), std::ios::binary) << contents;
}

void writePreset (const juce::File& root, const juce::String& pathWithoutExtension, int hertz)
{
    // The leading "./" keeps the path below root even if the name starts with a slash or a tilde,
    // which JUCE would take for an absolute path.
    writeFile (root.getChildFile ("./" + pathWithoutExtension + ".zqp"), stateWithShift (hertz));
}

void writeMisnamedPresets (const juce::File& root)
{
    // CP437, Latin-1, Shift-JIS, and bytes that JUCE's own check takes for UTF-8.
    for (const auto* name : { "\x80 va bien - slow metallic drift", "Caf\xe9", "\x92\xe1\x89\xb9", "\xf1\x41\x81\x81" })
    {
        // Plain strings carry the bytes to the file system unchanged, with no conversion through
        // juce::String.
        const auto path = root.getFullPathName().toStdString() + "/" + name;
        std::filesystem::create_directories (path);

        for (const auto& file : { path + ".zqp", path + "/Inside.zqp" })
            std::ofstream (file) << stateWithShift (0);
    }
}
