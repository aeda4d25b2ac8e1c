#pragma once

#include "engine/TemplateProcessor.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Signals.h"

#include <string>

/** One instance of Tarv, prepared at 48 kHz, and the things that a host does with it. It needs a Sandbox. */
struct Rig
{
    Rig();

    void set (const char* parameterId, float value);
    float get (const char* parameterId) const;

    /** Moves a parameter as one step in the undo history. */
    void turn (const char* parameterId, float value);

    void processBlock (Audio& block);
    Audio process (Audio audio);

    std::string save();
    juce::ValueTree savedTree();
    void restore (const std::string& block);
    void restoreXml (const std::string& xml);

    struct : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return {}; }
    } playHead;

    juce::MidiBuffer midi;
    TemplateProcessor processor;
    Solvane::Service::PresetManager& presets = processor.presetManager;
};

/** The block that a host would hold for this text. */
std::string wrapInEnvelope (const std::string& xml);

/** A state that holds this shift, and whatever else is given. */
std::string stateWithShift (int hertz, const std::string& moreChildren = {});

std::string repeat (const std::string& text, int times);

/** Creates the file's folder too. */
void writeFile (const juce::File& file, const std::string& contents);

/** Writes a preset that can be told from others by its shift. */
void writePreset (const juce::File& root, const juce::String& pathWithoutExtension, int hertz = 0);

/** Writes presets and categories whose names aren't UTF-8, as unzipping an old archive does. */
void writeMisnamedPresets (const juce::File& root);
