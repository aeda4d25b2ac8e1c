#include "presets/PresetManager.h"

#include "presets/ProductFolders.h"
#include "state/Identifiers.h"
#include "state/UntrustedXml.h"

#include <filesystem>
#include <optional>
#include <set>

namespace Solvane::Service
{
namespace
{
    juce::StringArray sortedNaturally (juce::StringArray names)
    {
        names.sortNatural();
        return names;
    }

    juce::StringArray listCategories (const juce::File& root)
    {
        juce::StringArray names;

        for (const auto& folder : root.findChildFiles (juce::File::findDirectories, false))
            names.add (folder.getFileName());

        return names;
    }

    std::filesystem::path toNativePath (const juce::File& file)
    {
#if JUCE_WINDOWS
        return file.getFullPathName().toWideCharPointer();
#else
        return file.getFullPathName().toRawUTF8();
#endif
    }

    /** The first file of that name, walking each sub-folder where it is met. JUCE's own recursive search would take
        the name as a pattern, mind its case on Linux, and follow links in circles.
    */
    juce::File findFile (const juce::File& folder, const juce::String& fileName, std::set<std::filesystem::path>& seen)
    {
        const auto path = toNativePath (folder);
        std::error_code error;
        const auto realPath = std::filesystem::canonical (path, error);

        // Some virtual drives can't resolve a path that they can list.
        if (! seen.insert (error ? path : realPath).second)
            return {};

        for (const auto& entry :
             juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
        {
            if (entry.isDirectory())
            {
                if (auto match = findFile (entry.getFile(), fileName, seen); match != juce::File())
                    return match;
            }
            else if (entry.getFile().getFileName().equalsIgnoreCase (fileName))
            {
                return entry.getFile();
            }
        }

        return {};
    }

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

    valueTreeState.createChild (Ids::presetState);
}

juce::StringArray PresetManager::getUncategorisedPresets() const
{
    return listPresets (musicPresetFolder);
}

juce::StringArray PresetManager::getPresetsInCategory (const juce::String& category) const
{
    if (category.isEmpty())
        return sortedNaturally (getUncategorisedPresets());

    // Without the dot, JUCE would take a name that starts with "~" for someone's home folder.
    const auto relativePath = "./" + category;
    const auto underMusic = musicPresetFolder.getChildFile (relativePath);
    const auto folder = underMusic.exists() ? underMusic : documentsPresetFolder.getChildFile (relativePath);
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

    const auto file = musicPresetFolder.getChildFile (nameOrPath);

    if (getDocumentsCategoryPresets().contains (file.getFileNameWithoutExtension(), true))
        return false;

    if (! valueTreeState.createXml()->writeTo (file))
        return false;

    recordCurrentPreset (file);
    return true;
}

bool PresetManager::loadPreset (const juce::String& name)
{
    // On the message thread there is nothing to wait for, and JUCE's lock would destroy its mutex while holding it.
    std::optional<juce::MessageManagerLock> messageThreadLock;

    if (! juce::MessageManager::existsAndIsCurrentThread())
        messageThreadLock.emplace();

    if (name.isEmpty())
        return false;

    const auto fileName = name + "." + presetExtension;
    std::set<std::filesystem::path> seen;
    auto file = findFile (musicPresetFolder, fileName, seen);

    if (file == juce::File())
        file = findFile (documentsPresetFolder, fileName, seen);

    const auto tree = UntrustedXml::readFile (file);

    if (! tree.isValid())
        return false;

    // Under any other type, the host would save a project that Tarv refuses to restore.
    valueTreeState.install (withStateType (tree));
    recordCurrentPreset (file);
    return true;
}

juce::StringArray PresetManager::listPresets (const juce::File& folder) const
{
    juce::StringArray names;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*." + presetExtension))
        names.add (file.getFileNameWithoutExtension());

    return names;
}

juce::StringArray PresetManager::getPresetsInCategories (const juce::StringArray& categories) const
{
    juce::StringArray names;

    for (const auto& category : categories)
        names.addArray (getPresetsInCategory (category));

    return names;
}

void PresetManager::recordCurrentPreset (const juce::File& file)
{
    const auto name = file.getFileNameWithoutExtension();
    currentPreset.setValue (name);
    valueTreeState.setChildProperties (Ids::presetState, { { Ids::currentPreset, name } });
}
} // namespace Solvane::Service
