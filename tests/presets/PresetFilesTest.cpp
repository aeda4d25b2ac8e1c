/*
 * Saves and loads presets through real files in a temporary home and checks what ends up on disk,
 * in the parameters and in the recorded preset name. The first tests fix the file format and the
 * round trip. The next say where a save may write and which existing file it replaces, and the
 * rest how a load finds a file by name and which contents it takes. Most give each file its own
 * shift, so the value of TARV after a load tells which file was read.
 */
#include "tests/support/PluginTest.h"

#include <sys/stat.h>

using PresetFiles = PluginTest;

TEST_F (PresetFiles, SavedFileIsExactToTheByte)
{
    // The restored name differs from the one saved under, and the file is expected to hold the
    // restored one.
    restoreXml (R"(<valuetree><PARAM id="MIX" value="1"/><PARAM id="TARV" value="0"/>)"
                R"(<preset_state CurrentPreset="A name that is long enough to pass sixty columns &amp; wrap" by="me"/>)"
                R"(</valuetree>)");
    set ("TARV", -12.5f);
    set ("MIX", 0.25f);
    processor.setLastSize (640, 360);
    ASSERT_TRUE (presets.savePreset ("Exact.zqp"));

    // Loaded as raw bytes, because the line endings are part of what is compared.
    juce::MemoryBlock bytes;
    music.getChildFile ("Exact.zqp").loadFileAsData (bytes);

    EXPECT_EQ (std::string (bytes.begin(), bytes.end()),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
               "\r\n"
               "<valuetree>\r\n"
               "  <PARAM id=\"MIX\" value=\"0.25\"/>\r\n"
               "  <PARAM id=\"TARV\" value=\"-12.5\"/>\r\n"
               "  <preset_state CurrentPreset=\"A name that is long enough to pass sixty columns &amp; wrap\"\r\n"
               "                by=\"me\"/>\r\n"
               "  <lastSize width=\"640\" height=\"360\"/>\r\n"
               "</valuetree>\r\n");
}

TEST_F (PresetFiles, LoadBringsBackWhatWasSavedAndClearsTheUndoHistory)
{
    set ("TARV", 440.0f);
    set ("MIX", 0.5f);
    processor.setLastSize (640, 360);
    ASSERT_TRUE (presets.savePreset ("Warm.zqp"));

    Rig other;
    // Gives the second instance something to undo, without which the last check would pass for
    // nothing.
    other.turn ("TARV", 1.0f);
    // The case is wrong on purpose. The load must still find the file and then record the name as
    // the file spells it.
    ASSERT_TRUE (other.presets.loadPreset ("wARM"));

    EXPECT_EQ (other.save(), save());
    EXPECT_EQ (other.get ("TARV"), 440.0f);
    EXPECT_EQ (other.presets.currentPreset.toString(), "Warm");
    EXPECT_FALSE (other.processor.undoManager.canUndo());
}

TEST_F (PresetFiles, SaveWritesWhereItIsToldWithoutAsking)
{
    writePreset (music, "Existing", 1);
    writePreset (music, "Mine/Old", 1);
    writePreset (documents, "Factory/Other");
    set ("TARV", 77.0f);

    // In turn: an existing preset, one in a category, a name without an extension, a new file in a
    // documents category, and a place outside both roots. Each must be written to exactly the path
    // given.
    for (const auto& file :
         { music.getChildFile ("Existing.zqp"), music.getChildFile ("Mine/Old.zqp"), music.getChildFile ("Bare"),
           documents.getChildFile ("Factory/New.zqp"), home.getChildFile ("Outside.zqp") })
    {
        EXPECT_TRUE (presets.savePreset (file.getFullPathName()));
        EXPECT_TRUE (file.loadFileAsString().contains ("77.0")) << file.getFullPathName();
        EXPECT_EQ (presets.getCurrentPreset(), file.getFileNameWithoutExtension());
    }

    // Setting the shift is the one action. The five saves must add none.
    EXPECT_EQ (processor.undoManager.getNumActionsInCurrentTransaction(), 1) << "only the shift can be undone";
}

TEST_F (PresetFiles, SaveReplacesThePresetWhoseNameDiffersOnlyInCase)
{
    writePreset (music, "Warm", 1);
    set ("TARV", 2.0f);
    // On a file system that tells case apart, writing to the path as given would leave two presets
    // that differ only in case.
    ASSERT_TRUE (presets.savePreset ("warm.zqp"));

    EXPECT_THAT (names (presets.getAllPresets()), testing::ElementsAre ("Warm"));
    EXPECT_EQ (presets.getCurrentPreset(), "Warm");

    // Where there are two already, each goes by its own spelling.
    writePreset (music, "WARM", 3);

    // The files now hold 2 and 3. Loading and saving each in turn would give the wrong shift if
    // either name led to the other's file.
    for (const auto& [name, shift] : { std::pair ("Warm", 2.0f), { "WARM", 3.0f } })
    {
        EXPECT_TRUE (presets.loadPreset (name) && presets.savePreset (juce::String (name) + ".zqp"));
        EXPECT_EQ (get ("TARV"), shift);
        EXPECT_EQ (presets.getCurrentPreset(), name);
    }
}

TEST_F (PresetFiles, SaveNeverReplacesAFileInADocumentsCategory)
{
    // With its category hidden, the preset's name is in no list.
    writePreset (documents, "Factory/Hidden", 1);
    // A music folder of the same name hides the documents category, so looking through the listed
    // names would not reveal the file.
    music.getChildFile ("Factory").createDirectory();

    for (const auto* path : { "Factory/Hidden.zqp", "Factory/hidden.zqp" })
        EXPECT_FALSE (presets.savePreset (documents.getChildFile (path).getFullPathName())) << path;

    EXPECT_EQ (documents.getChildFile ("Factory/Hidden.zqp").loadFileAsString().toStdString(), stateWithShift (1));
}

TEST_F (PresetFiles, RefusedOrFailedSaveRecordsNoName)
{
    writePreset (documents, "Factory/Protected");
    presets.savePreset ("Before.zqp");

    // An empty path, a name that a documents preset already has in another case, and a folder that
    // does not exist.
    for (const auto* path : { "", "pROTECTED.zqp", "No such folder/Lost.zqp" })
    {
        EXPECT_FALSE (presets.savePreset (path)) << path;
        EXPECT_EQ (presets.getCurrentPreset(), "Before");
        EXPECT_EQ (presets.currentPreset.toString(), "Before");
        // The one child is the first save, so a refused save must leave neither a file nor a new
        // folder behind.
        EXPECT_EQ (music.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    }
}

TEST_F (PresetFiles, LoadSearchesMusicThenDocumentsAtAnyDepth)
{
    writePreset (documents, "Twice", 1);
    // Music comes first even where its file lies deeper and below a folder whose name starts with
    // a dot.
    writePreset (music, "a/.b/c/Twice", 2);
    writePreset (documents, "a/b/Once", 3);
    // A folder with a preset's name must not end the search, which has to go on to the file in
    // documents.
    music.getChildFile ("Once.zqp").createDirectory();

    presets.loadPreset ("Twice");
    EXPECT_EQ (get ("TARV"), 2.0f);
    presets.loadPreset ("Once");
    EXPECT_EQ (get ("TARV"), 3.0f);
}

TEST_F (PresetFiles, NameIsNoPatternAndNoPath)
{
    // Each name would mean something else as a wildcard, a list of wildcards or a quoted string.
    // Its index is saved as the shift, so "a, b" must bring back 2 and not the 0 of "a".
    const juce::StringArray literal { "a", "b", "a, b", "a;b", "what?", "[ab]", "it's \"so\"", " padded " };

    for (const auto& name : literal)
        writePreset (music, "Set/" + name, literal.indexOf (name));

    for (const auto& name : literal)
    {
        EXPECT_TRUE (presets.loadPreset (name)) << name;
        EXPECT_EQ (get ("TARV"), (float) literal.indexOf (name)) << name;
    }

    // With these files in place, a lookup that joined the name to the folder would find something
    // for the empty name and for "../Outside".
    writePreset (music, "");
    writePreset (music, "../Outside");
    const auto before = save();

    for (const auto* name : { "", "*", "?", "wha*", "Missing", "Set/a", "../Outside" })
    {
        EXPECT_FALSE (presets.loadPreset (name)) << name;
        // A failed load must leave the whole state as it was.
        EXPECT_EQ (save(), before);
    }
}

TEST_F (PresetFiles, LinkedFoldersAreFollowedButNeverInACircle)
{
    writePreset (home, "Elsewhere/Linked", 5);
    music.getChildFile ("Set").createDirectory();

    // Three links lead back to the music folder itself, so a search that followed them blindly
    // would branch again at each level.
    for (const auto* link : { "Set/up", "Set/up again", "self" })
        ASSERT_TRUE (music.createSymbolicLink (music.getChildFile (link), false));

    ASSERT_TRUE (home.getChildFile ("Elsewhere").createSymbolicLink (documents.getChildFile ("Link"), false));

    // A name that does not exist forces the search through all folders, so it must come to an end
    // by itself.
    EXPECT_FALSE (presets.loadPreset ("Missing"));
    // This preset can be reached only through the link in documents, so ignoring links altogether
    // is no way out.
    EXPECT_TRUE (presets.loadPreset ("Linked"));
}

TEST_F (PresetFiles, PipeOrHugeFileIsRefusedUnread)
{
    // The padding is 2 << 20 = 2097152 spaces. The rest is a valid preset, so its size is the
    // reason for the refusal.
    writeFile (music.getChildFile ("Huge.zqp"), stateWithShift (7, std::string (2 << 20, ' ')));
    EXPECT_FALSE (presets.loadPreset ("Huge"));

    // Opening a pipe for reading blocks until someone writes to it, so an attempt to read this one
    // would hang the test.
    ASSERT_EQ (mkfifo (music.getChildFile ("Pipe.zqp").getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_FALSE (presets.loadPreset ("Pipe"));
}

TEST_F (PresetFiles, LinkedPresetLoadsWhateverSizeItReports)
{
    // On Windows every link has a size of zero. Here that takes a file of the kernel's: the name of this process.
    const juce::File sizeless ("/proc/self/comm");
    // Linux keeps 15 characters of this name, and the 12 written here fit. The file reports a size
    // of zero but still gives its contents when read.
    writeFile (sizeless, "<valuetree/>");
    ASSERT_TRUE (sizeless.createSymbolicLink (music.getChildFile ("Linked.zqp"), false));

    EXPECT_TRUE (presets.loadPreset ("Linked"));
}

TEST_F (PresetFiles, ForeignRootLoadsAndTheProjectStillRestores)
{
    writeFile (music.getChildFile ("Foreign.zqp"), R"(<other note="kept"><PARAM id="TARV" value="7"/></other>)");
    ASSERT_TRUE (presets.loadPreset ("Foreign"));
    // The root takes the usual name but keeps its attributes. A project saved from here could not
    // be restored if the foreign name stayed.
    EXPECT_THAT (save(), testing::HasSubstr (R"(<valuetree note="kept">)"));

    Rig reopened;
    reopened.restore (save());
    EXPECT_EQ (reopened.get ("TARV"), 7.0f);
}

TEST_F (PresetFiles, ByteOrderMarksLoad)
{
    // These are the UTF-16 marks. The text is ASCII, so each character becomes two bytes, one of
    // them zero.
    std::string littleEndian = "\xff\xfe", bigEndian = "\xfe\xff";

    for (const auto character : stateWithShift (7))
    {
        littleEndian += { character, '\0' };
        bigEndian += { '\0', character };
    }

    for (const auto& contents : { "\xef\xbb\xbf" + stateWithShift (7), littleEndian, bigEndian })
    {
        // Reset in each round, so that the 7 must come from this load and not from the one before.
        set ("TARV", 0.0f);
        writeFile (music.getChildFile ("Marked.zqp"), contents);
        EXPECT_TRUE (presets.loadPreset ("Marked"));
        EXPECT_EQ (get ("TARV"), 7.0f);
    }
}
