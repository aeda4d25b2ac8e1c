/*
 * Installs the built VST3 and LV2 bundles into a temporary home and loads them through JUCE's
 * hosting classes, as a host would. The fixture's SetUp copies and scans the bundle, and
 * instantiate then creates instances from the description found, so it relies on SetUp having
 * succeeded. One test reads the VST3's description, layouts and parameters. The other runs for
 * both formats, plays a tone and moves the state from one instance to another.
 */
#include "tests/support/Sandbox.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
// JUCE takes a plain literal for ASCII, which the build folder's name need not be.
const juce::CharPointer_UTF8 lv2Path (TARV_LV2_BUNDLE), vst3Path (TARV_VST3_BUNDLE);

// The format is a template parameter, so the same fixture and test body serve both kinds of
// bundle.
template <typename Format>
struct Bundle : testing::Test, Sandbox
{
    void SetUp() override
    {
        // JUCE finds an LV2 only under an ASCII path, so the bundle is installed away from the build folder.
        const juce::File built (format.getName() == "LV2" ? lv2Path : vst3Path);
        const auto installed = home.getChildFile (built.getFileName());
        // ASSERT returns from SetUp on failure, and GoogleTest then skips the test body, so
        // found[0] is not read when the list is empty.
        ASSERT_TRUE (built.copyDirectoryTo (installed));

        format.findAllTypesForFile (found, installed.getFullPathName());
        ASSERT_EQ (found.size(), 1);
    }

    std::unique_ptr<juce::AudioPluginInstance> instantiate()
    {
        juce::String error;
        // The constant serves as the sample rate as well as a number of frames, so oneSecond / 2
        // frames last half a second.
        auto instance = format.createInstanceFromDescription (*found[0], oneSecond, 512, error);

        // Thrown rather than asserted, because a fatal assertion can only be used in a function
        // that returns void.
        if (instance == nullptr)
            throw std::runtime_error (error.toStdString());

        instance->prepareToPlay (oneSecond, 512);
        return instance;
    }

    /** An LV2's parameters come in no particular order. */
    static juce::AudioProcessorParameter& getShift (juce::AudioPluginInstance& instance)
    {
        for (auto* parameter : instance.getParameters())
            if (parameter->getName (100) == "Frequency")
                return *parameter;

        throw std::runtime_error ("no such parameter");
    }

    static Audio playOneKilohertz (juce::AudioPluginInstance& instance)
    {
        auto audio = makeSine (1000, oneSecond / 2);
        juce::MidiBuffer midi;
        // Each block is processed in place, so the buffer holds the plug-in's output when the loop
        // ends.
        forEachBlock (audio, 512, [&] (Audio& block) { instance.processBlock (block, midi); });
        return audio;
    }

    Format format;
    juce::OwnedArray<juce::PluginDescription> found;
};

using Vst3Bundle = Bundle<juce::VST3PluginFormat>;
using Formats = testing::Types<juce::VST3PluginFormat, juce::LV2PluginFormat>;
} // namespace

// The empty last argument fills the macro's variadic parameter, as some compilers warn when it is
// left out.
TYPED_TEST_SUITE (Bundle, Formats, );

TEST_F (Vst3Bundle, IntroducesItselfAsAStereoEffectWithTwoParameters)
{
    EXPECT_EQ (found[0]->name, "Tarv");
    EXPECT_EQ (found[0]->manufacturerName, "Pindle");
    EXPECT_EQ (found[0]->version, "1.0.0");
    EXPECT_FALSE (found[0]->isInstrument);

    // The class id, by which a saved project finds the plug-in again, ends in "Pind" and "Tarv".
    const auto moduleInfo = juce::File (vst3Path).getChildFile ("Contents/Resources/moduleinfo.json");
    EXPECT_TRUE (moduleInfo.loadFileAsString().contains ("50696E6454617276"));

    const auto tarv = instantiate();
    const auto stereo = juce::AudioChannelSet::stereo(), mono = juce::AudioChannelSet::mono();
    EXPECT_TRUE (tarv->getBusesLayout() == juce::AudioProcessor::BusesLayout ({ { stereo }, { stereo } }));
    EXPECT_FALSE (tarv->acceptsMidi() || tarv->producesMidi());
    EXPECT_EQ (tarv->getLatencySamples(), 0);
    EXPECT_EQ (tarv->getTailLengthSeconds(), 0.0);

    // Released before asking, since a VST3's bus arrangement may only be negotiated while it is
    // inactive.
    tarv->releaseResources();
    EXPECT_FALSE (tarv->checkBusesLayoutSupported ({ { mono }, { mono } }));

    juce::StringArray parameters;

    // The text for the normalised values 0 and 1 gives the two ends of the range, so one string
    // covers name, range, default and order.
    for (const auto* parameter : tarv->getParameters())
        if (parameter != tarv->getBypassParameter()) // The wrapper's own.
            parameters.add (parameter->getName (100) + " " + parameter->getText (0.0f, 100) + " to "
                            + parameter->getText (1.0f, 100) + ", now " + parameter->getCurrentValueAsText());

    EXPECT_EQ (parameters.joinIntoString ("; "), "Frequency -1000.00 to 1000.00, now 0.00; Mix 0.00 to 1.00, now 1.00");
}

TYPED_TEST (Bundle, ShiftsAToneAndRestoresIntoASecondInstance)
{
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    const auto first = this->instantiate(), second = this->instantiate();
    // The value is normalised: -1000 + 0.6 * 2000 = 200 Hz, which moves the tone from 1000 to
    // 1200.
    this->getShift (*first).setValueNotifyingHost (0.6f);
    const auto heard = this->playOneKilohertz (*first);

    for (const auto channel : { 0, 1 })
    {
        EXPECT_NEAR (measureTone (heard, channel, 1200), 0.96, 0.01);
        EXPECT_LT (measureTone (heard, channel, 1000), 0.001);
    }

    juce::MemoryBlock state;
    first->getStateInformation (state);
    second->setStateInformation (state.getData(), (int) state.getSize());

    // Neither instance had played before its turn, so both start from the same phase and filters,
    // and the restored parameters alone must give the same bits.
    EXPECT_TRUE (haveSameBits (this->playOneKilohertz (*second), heard));
    EXPECT_FLOAT_EQ (this->getShift (*second).getValue(), 0.6f);
}
