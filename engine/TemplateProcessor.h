#pragma once

#include "engine/dsp/HilbertShifter.h"
#include "presets/PresetManager.h"
#include "state/ParameterTree.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Tarv as the host sees it: a stereo effect with two parameters and a state to save.

    `processBlock` runs on the audio thread, the state calls on any thread that the host likes, and the editor and
    its size on the message thread.
*/
class TemplateProcessor final : public juce::AudioProcessor
{
public:
    TemplateProcessor();

    const juce::String getName() const override { return JucePlugin_Name; }

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // Presets are files rather than programs, but hosts expect at least one program.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destination) override;

    /** A block that isn't a state of Tarv's changes nothing. */
    void setStateInformation (const void* data, int sizeInBytes) override;

    // The editor's size, which travels with the state but is never undone.
    int getLastWidth();
    int getLastHeight();
    void setLastSize (int width, int height);

    juce::UndoManager undoManager;
    Solvane::ParameterTree apvts;
    Solvane::Service::PresetManager presetManager;

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    HilbertShifter shifter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemplateProcessor)
};
