/*
 * Builds small folder trees in a temporary home and checks the lists made from them: which files
 * count as presets, which folders as categories, and in what order they come. Presets are gathered
 * from the music and the documents root, and music wins where both have a category of the same
 * name. The lists are asked for again after files change on disk, without any refresh in between.
 * The last test shows how the current preset's name is chosen.
 */
#include "tests/support/PluginTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using PresetLists = PluginTest;

TEST_F (PresetLists, FreshHomeGetsTwoEmptyRoots)
{
    // Creating the processor in the fixture is enough to make both folders.
    EXPECT_TRUE (music.isDirectory());
    EXPECT_TRUE (documents.isDirectory());
    EXPECT_THAT (names (presets.getAllPresets()), IsEmpty());
    EXPECT_THAT (names (presets.getAllCategories()), IsEmpty());
    EXPECT_EQ (presets.getCurrentPreset(), "");
}

TEST_F (PresetLists, RootsFollowTheUsersFoldersAndMayBeImpossible)
{
    // The fixture's own processor was created before this file existed, so a new Rig is needed
    // below to read it.
    writeFile (home.getChildFile (".config/user-dirs.dirs"),
               "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_DOCUMENTS_DIR=\"$HOME/Blocked\"\n");
    // A plain file stands where a folder is needed, so the documents root cannot be created. The
    // music presets must be listed regardless.
    writeFile (home.getChildFile ("Blocked/Pindle"), "a file in the way");
    writePreset (home.getChildFile ("Musik/Pindle/Kelpins/Tarv/PluginPresets"), "Leise");

    EXPECT_THAT (names (Rig().presets.getAllPresets()), ElementsAre ("Leise"));
}

TEST_F (PresetLists, OnlyPresetFilesAreListedAndOnlyTheLastExtensionGoes)
{
    for (const auto* file : { "B.zqp", "a.zqp", "Pad.Soft.zqp", "Lead.ZQP", ".zqp", ".hid.zqp", "notes.txt", "zqp",
                              "Gone.zqpx", "Ed.zqp~" })
        writeFile (music.getChildFile (file), {});

    music.getChildFile ("Folder.zqp").createDirectory();

    // Case is ignored both in the order and in the extension. "Pad.Soft.zqp" loses only its last
    // part, while ".zqp" has no name in front and stays whole.
    EXPECT_THAT (names (presets.getPresetsInCategory ("")), ElementsAre (".hid", ".zqp", "a", "B", "Lead", "Pad.Soft"));
    EXPECT_THAT (names (presets.getUncategorisedPresets()),
                 UnorderedElementsAre (".hid", ".zqp", "a", "B", "Lead", "Pad.Soft"));
}

TEST_F (PresetLists, NamesThatAreNotUtf8ArePassedOver)
{
    const auto name = "Tiefe Bässe 低音";
    // The valid name is far from ASCII, so refusing whatever is not ASCII would fail here as well.
    writePreset (documents, juce::String::fromUTF8 (name) + "/" + juce::String::fromUTF8 (name));
    writeMisnamedPresets (music);
    writeMisnamedPresets (documents);

    EXPECT_THAT (names (presets.getAllCategories()), ElementsAre (name));
    EXPECT_THAT (names (presets.getAllPresets()), ElementsAre (name));
    EXPECT_TRUE (presets.loadPreset (juce::String::fromUTF8 (name)));
}

TEST_F (PresetLists, CategoriesComeInNaturalOrderBeforeTheUncategorised)
{
    // Only the presets directly in a category are listed, not those in a folder below it.
    for (const auto* path : { "Loose", "Set 10/Ten", "bass/Preset 10", "bass/Preset 2", "bass/Deeper/Unlisted" })
        writePreset (music, path);

    // A loose preset in documents is not listed, while a category there takes its place among
    // those of music.
    for (const auto* path : { "Unlisted", "Set 2/Two" })
        writePreset (documents, path);

    // Numbers compare by value, so "Set 2" comes before "Set 10", although the character 1 sorts
    // before 2.
    EXPECT_THAT (names (presets.getAllCategories()), ElementsAre ("bass", "Set 2", "Set 10"));
    EXPECT_THAT (names (presets.getAllPresets()), ElementsAre ("Preset 2", "Preset 10", "Two", "Ten", "Loose"));
    EXPECT_THAT (names (presets.getDocumentsCategoryPresets()), ElementsAre ("Two"));
    EXPECT_THAT (names (presets.getPresetsInCategory ("Nowhere")), IsEmpty());
}

TEST_F (PresetLists, CategoryIsNamedByItsWholeFolderName)
{
    for (const auto* category : { "Vol.2", ".hidden", "~old", "~" })
    {
        // Cutting these names at a dot, or reading the tilde as the home folder, would give
        // another category or none.
        writePreset (documents, juce::String (category) + "/Inside");
        EXPECT_THAT (names (presets.getAllCategories()), ElementsAre (category));
        EXPECT_THAT (names (presets.getAllPresets()), ElementsAre ("Inside")) << category;
        // Cleared so that each round sees one category. Writing the next preset creates the folder
        // again.
        documents.deleteRecursively();
    }
}

TEST_F (PresetLists, MusicHidesTheDocumentsCategoryOfTheSameName)
{
    writePreset (music, "Bass/Shown");
    writePreset (documents, "Bass/Hidden");
    writeFile (music.getChildFile ("Pads"), "even a plain file");
    writePreset (documents, "Pads/Hidden");

    // A category present in both roots is named twice, and both entries lead to the music folder,
    // which is why "Shown" comes twice below. Pads is named for the documents folder but gives no
    // presets, as the plain file in music hides it.
    EXPECT_THAT (names (presets.getAllCategories()), ElementsAre ("Bass", "Bass", "Pads"));
    EXPECT_THAT (names (presets.getAllPresets()), ElementsAre ("Shown", "Shown"));
}

TEST_F (PresetLists, NameInTheStateWinsOverTheOneLastUsed)
{
    presets.savePreset ("Mine.zqp");

    restoreXml (stateWithShift (0, R"(<preset_state CurrentPreset="Warm"/>)"));
    EXPECT_EQ (presets.getCurrentPreset(), "Warm");
    // The property keeps the name last used, and the name in the state takes precedence only in
    // getCurrentPreset.
    EXPECT_EQ (presets.currentPreset.toString(), "Mine");

    restoreXml (stateWithShift (0));
    EXPECT_EQ (presets.getCurrentPreset(), "Mine");
    // Falling back on the last name must not write it into the state.
    EXPECT_THAT (save(), testing::HasSubstr ("<preset_state/>"));
}
