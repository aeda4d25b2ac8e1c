/*
 * Finds presets by name in two folder trees, Music and Documents, and moves the whole plug-in
 * state between them and the parameter tree. The lists build on one helper that turns a folder's
 * files into names, and the category functions call it folder by folder. Saving looks for a file
 * already there, checks that it may be replaced and writes the state's XML. Loading searches Music
 * before Documents, reads the file through the XML checks and installs the result. Both finish by
 * recording the file's name as the current preset, and return early without recording anything if
 * a step fails.
 */
#include "presets/PresetManager.h"

#include "presets/Folders.h"
#include "presets/ProductFolders.h"
#include "state/Identifiers.h"
#include "state/UntrustedXml.h"

#include <optional>

namespace Solvane::Service
{
namespace
{
    // Runs of digits compare as numbers, so "Pad 2" comes before "Pad 10".
    juce::StringArray sortedNaturally (juce::StringArray names)
    {
        names.sortNatural();
        return names;
    }

    juce::StringArray listCategories (const juce::File& root)
    {
        juce::StringArray names;

        for (const auto& entry : Folders::list (root))
            if (entry.isFolder)
                names.add (entry.name);

        return names;
    }

    // A ValueTree's type is fixed once it is made, so the contents are copied into a new tree of
    // the type that the state needs.
    juce::ValueTree withStateType (const juce::ValueTree& tree)
    {
        juce::ValueTree state (Ids::stateTree);
        state.copyPropertiesAndChildrenFrom (tree, nullptr);
        return state;
    }
} // namespace

PresetManager::PresetManager (ParameterTree& parameterTree)
    : valueTreeState (parameterTree),
      documentsPresetFolder (ProductFolders::getPresetFolder (juce::File::userDocumentsDirectory)),
      musicPresetFolder (ProductFolders::getPresetFolder (juce::File::userMusicDirectory)),
      presetExtension (ProductFolders::presetExtension)
{
    // A root that can't be created simply lists nothing.
    for (const auto& root : { musicPresetFolder, documentsPresetFolder })
        if (! root.exists())
            root.createDirectory();

    // A missing child is created without a name in it, so getCurrentPreset answers with the
    // currentPreset member until a name is recorded or a state that holds one is installed.
    valueTreeState.createChild (Ids::presetState);
}

juce::StringArray PresetManager::getUncategorisedPresets() const
{
    return listPresets (musicPresetFolder);
}

juce::StringArray PresetManager::getPresetsInCategory (const juce::String& category) const
{
    // An empty category stands for the Music root itself.
    if (category.isEmpty())
        return sortedNaturally (getUncategorisedPresets());

    const auto underMusic = Folders::getChild (musicPresetFolder, category);
    // Existence alone decides. An empty folder of that name under Music still wins, and the one
    // under Documents isn't consulted.
    const auto folder = underMusic.exists() ? underMusic : Folders::getChild (documentsPresetFolder, category);
    return sortedNaturally (listPresets (folder));
}

juce::StringArray PresetManager::getAllCategories() const
{
    auto names = listCategories (musicPresetFolder);
    names.addArray (listCategories (documentsPresetFolder));
    return sortedNaturally (std::move (names));
}

juce::StringArray PresetManager::getDocumentsCategories() const
{
    return sortedNaturally (listCategories (documentsPresetFolder));
}

juce::StringArray PresetManager::getDocumentsCategoryPresets() const
{
    return getPresetsInCategories (getDocumentsCategories());
}

juce::StringArray PresetManager::getAllPresets() const
{
    auto names = getPresetsInCategories (getAllCategories());
    names.addArray (getUncategorisedPresets());
    return names;
}

juce::String PresetManager::getCurrentPreset()
{
    return valueTreeState.getChildProperty (Ids::presetState, Ids::currentPreset, currentPreset.toString());
}

bool PresetManager::savePreset (const juce::String& nameOrPath)
{
    if (nameOrPath.isEmpty())
        return false;

    auto file = musicPresetFolder.getChildFile (nameOrPath);

    // Replaced, as on Windows. Two presets whose names differ only in case would look alike and be stepped as one.
    if (const auto namesake = Folders::findFile (file.getParentDirectory(), file.getFileName());
        namesake != juce::File())
        file = namesake;

    // The check comes after the namesake is found, so that it tests the file that would really be
    // written. Saving "bell.zqp" beside "Bell.zqp" tests, replaces and records "Bell".
    if (isProtected (file) || ! valueTreeState.createXml()->writeTo (file))
        return false;

    // Only a finished write changes the current name. The file therefore still holds the name that
    // was current before, which loadPreset writes over.
    recordCurrentPreset (file);
    return true;
}

bool PresetManager::loadPreset (const juce::String& name)
{
    // On the message thread there is nothing to wait for, and JUCE's lock would destroy its mutex while holding it.
    std::optional<juce::MessageManagerLock> messageThreadLock;

    // Because the optional is declared outside this condition, another thread keeps the lock until
    // the function returns, through both the search and the install.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        messageThreadLock.emplace();

    if (name.isEmpty())
        return false;

    // The extension is appended, not substituted, so a name may have dots of its own: "Pad 1.5"
    // looks for "Pad 1.5.zqp".
    const auto fileName = name + "." + presetExtension;
    auto file = Folders::findFileAtAnyDepth (musicPresetFolder, fileName);

    if (file == juce::File())
        file = Folders::findFileAtAnyDepth (documentsPresetFolder, fileName);

    // With no match in either root the file is still File(). Its path names no regular file, so it
    // gives the same invalid tree as a refused one, before anything has changed.
    const auto tree = UntrustedXml::readFile (file);

    if (! tree.isValid())
        return false;

    // Under any other type, the host would save a project that Tarv refuses to restore.
    valueTreeState.install (withStateType (tree));
    // This has to follow the install, as the new state brings along whatever name was stored in
    // the file. If the file has been renamed since, its present name must win.
    recordCurrentPreset (file);
    return true;
}

juce::StringArray PresetManager::listPresets (const juce::File& folder) const
{
    // The dot is part of the test, so "Bell.ZQP" counts as a preset and "Bellzqp" doesn't.
    const auto suffix = "." + presetExtension;
    juce::StringArray names;

    for (const auto& entry : Folders::list (folder))
        if (! entry.isFolder && entry.name.endsWithIgnoreCase (suffix))
            names.add (Folders::getChild (folder, entry.name).getFileNameWithoutExtension());

    return names;
}

// Names are sorted within each category but not across them, and a name that two categories share
// is listed twice.
juce::StringArray PresetManager::getPresetsInCategories (const juce::StringArray& categories) const
{
    juce::StringArray names;

    for (const auto& category : categories)
        names.addArray (getPresetsInCategory (category));

    return names;
}

// Either test is enough. The first covers an existing file two levels below the Documents root.
// The second goes by name alone, wherever the file would be: while getDocumentsCategoryPresets
// lists "Bell", "bell.zqp" can't be saved under Music either.
bool PresetManager::isProtected (const juce::File& file) const
{
    // The names alone aren't enough: Windows ignores the case of more letters than JUCE does.
    return (file.exists() && file.getParentDirectory().getParentDirectory() == documentsPresetFolder)
           || getDocumentsCategoryPresets().contains (file.getFileNameWithoutExtension(), true);
}

void PresetManager::recordCurrentPreset (const juce::File& file)
{
    const auto name = file.getFileNameWithoutExtension();
    currentPreset.setValue (name);
    valueTreeState.setChildProperties (Ids::presetState, { { Ids::currentPreset, name } });
    // The host is told last, since it may answer by saving, and the name must be in the state by
    // then.
    valueTreeState.markProjectChanged();
}
} // namespace Solvane::Service
