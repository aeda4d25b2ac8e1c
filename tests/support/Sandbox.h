#pragma once

#include <juce_events/juce_events.h>

#include <cstdlib>
#include <filesystem>

/** JUCE, running in a home folder that lasts as long as this does. Nothing points HOME back afterwards, so that no
    straggler can reach the real one.
*/
struct Sandbox
{
    Sandbox()
    {
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    }

    // JUCE couldn't delete a file whose name isn't UTF-8.
    ~Sandbox() { std::filesystem::remove_all (home.getFullPathName().toStdString()); }

    const juce::File home =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("tarv-" + juce::Uuid().toString());
    const juce::File music = home.getChildFile ("Music/Pindle/Kelpins/Tarv/PluginPresets");
    const juce::File documents = home.getChildFile ("Documents/Pindle/Kelpins/Tarv/PluginPresets");
    const juce::ScopedJuceInitialiser_GUI juceIsRunning;
};
