/*
 * Connects the host to the parameters, the saved state and the frequency shifter. The constructor
 * builds the parameters into apvts, and the shifter reads them from there, so a changed value is
 * heard from the next block on. prepareToPlay has to come before processBlock, because only there
 * does the shifter look up its parameters. The editor's last size is kept in a child of the same
 * state.
 */
#include "engine/TemplateProcessor.h"

#include "state/Conversions.h"
#include "state/Identifiers.h"
#include "state/UntrustedXml.h"

namespace Ids = Solvane::Ids;

namespace
{
// A linear sample value, about 34 dB over full scale, so ordinary signals pass unchanged.
constexpr float clipLevel = 52.0f;
constexpr int defaultWidth = 320, defaultHeight = 180;

using ParameterList = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;

juce::String getParameterText (float value, int maximumLength)
{
    const auto text = Solvane::Conversions::formatNumber (value, std::chars_format::fixed, 2);
    // A length of 0 or less means no limit. Otherwise the text is cut, not rounded: 12.75 at a
    // limit of 4 becomes 12.7.
    return maximumLength > 0 ? text.substring (0, maximumLength) : text;
}

// Hosts' automation depends on the order of these as well as on their ids.
void createParameters (ParameterList& parameters)
{
    const auto add = [&] (const char* id, const char* name, float minimum, float maximum, float defaultValue)
    {
        parameters.push_back (std::make_unique<juce::AudioParameterFloat> (
            juce::ParameterID (id, 1), name, juce::NormalisableRange (minimum, maximum, 0.01f), defaultValue,
            juce::AudioParameterFloatAttributes().withStringFromValueFunction (getParameterText)));
    };

    add (Ids::shiftParameter, "Frequency", -1000.0f, 1000.0f, 0.0f);
    add (Ids::mixParameter, "Mix", 0.0f, 1.0f, 1.0f);
}
} // namespace

// Members are built in the order of their declaration in the class, not of this list: apvts has to
// come after undoManager and before presetManager and shifter, which are given it.
TemplateProcessor::TemplateProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo())
                                .withOutput ("Output", juce::AudioChannelSet::stereo())),
      apvts (*this, undoManager, createParameterLayout()),
      presetManager (apvts),
      shifter (apvts)
{
}

juce::AudioProcessorValueTreeState::ParameterLayout TemplateProcessor::createParameterLayout()
{
    ParameterList parameters;
    createParameters (parameters);
    return { parameters.begin(), parameters.end() };
}

bool TemplateProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // processBlock writes to channels 0 and 1 without checking, so a mono layout has to be refused
    // here.
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo()
           && layouts.getMainInputChannelSet() == layouts.getMainOutputChannelSet();
}

void TemplateProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    shifter.prepare (sampleRate, samplesPerBlock);
}

void TemplateProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    // Without a play head the buffer leaves as it came, neither shifted nor clipped.
    if (getPlayHead() == nullptr)
        return;

    juce::dsp::AudioBlock<float> block (buffer);
    shifter.process (block);

    for (auto* samples : { buffer.getWritePointer (0), buffer.getWritePointer (1) })
        juce::FloatVectorOperations::clip (samples, samples, -clipLevel, clipLevel, buffer.getNumSamples());
}

void TemplateProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    copyXmlToBinary (*apvts.createXml(), destination);
}

void TemplateProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto tree = Solvane::UntrustedXml::readBlock (data, sizeInBytes);

    if (tree.getType().toString().equalsIgnoreCase (Ids::stateTree))
        apvts.install (tree);
}

int TemplateProcessor::getLastWidth()
{
    // Falls back to the default as long as the state holds no size.
    return apvts.getChildProperty (Ids::lastSize, Ids::width, defaultWidth);
}

int TemplateProcessor::getLastHeight()
{
    return apvts.getChildProperty (Ids::lastSize, Ids::height, defaultHeight);
}

void TemplateProcessor::setLastSize (int width, int height)
{
    apvts.setChildProperties (Ids::lastSize, { { Ids::width, width }, { Ids::height, height } });
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TemplateProcessor();
}
