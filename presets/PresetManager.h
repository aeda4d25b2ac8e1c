#pragma once

#include "state/ParameterTree.h"

#include <juce_data_structures/juce_data_structures.h>

namespace Solvane::Service
{
/** Lists, saves and loads the preset files under the user's Music and Documents folders.

    A category is a folder directly under either root. Every call reads the disk afresh, on the message thread.
*/
class PresetManager
{
public:
    /** Creates both roots if they are missing. */
    explicit PresetManager (ParameterTree& parameterTree);

    /** The presets lying directly in the Music root, in the file system's order. */
    juce::StringArray getUncategorisedPresets() const;

    /** In natural order. A category under Music hides the one of that name under Documents. */
    juce::StringArray getPresetsInCategory (const juce::String& category) const;

    /** In natural order. A category that both roots have is listed twice. */
    juce::StringArray getAllCategories() const;
    juce::StringArray getDocumentsCategories() const;
    juce::StringArray getDocumentsCategoryPresets() const;

    /** Category by category, and then the uncategorised ones. */
    juce::StringArray getAllPresets() const;

    /** The name that the state records, or failing that the last one saved or loaded here. */
    juce::String getCurrentPreset();

    /** Writes the state to a full path, or one relative to the Music root, extension included, replacing a file of
        that name in any letter case. Changes nothing and returns false if a Documents category holds that name or
        that file, or the file can't be written.
    */
    bool savePreset (const juce::String& nameOrPath);

    /** Loads the first preset of that name, in any letter case, at any depth under Music and then Documents. Changes
        nothing and returns false if there is none or its file is refused.
    */
    bool loadPreset (const juce::String& name);

    /** The name last saved or loaded through this instance. A host's restore leaves it alone. */
    juce::Value currentPreset;

private:
    juce::StringArray listPresets (const juce::File& folder) const;
    juce::StringArray getPresetsInCategories (const juce::StringArray& categories) const;
    bool isProtected (const juce::File& file) const;
    void recordCurrentPreset (const juce::File& file);

    ParameterTree& valueTreeState;
    const juce::File documentsPresetFolder, musicPresetFolder;
    const juce::String presetExtension;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
} // namespace Solvane::Service
