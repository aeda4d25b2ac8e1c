/*
 * Tests the preset list, the step buttons and the save dialog of an open editor against four
 * presets spread over two folders. Each of the four stores a different shift, so reading TARV
 * after an action tells which file was loaded, or that none was. The fixture's helpers click a
 * control, wait for the modal menu or dialog and end it with a result code. The editor has to be
 * open before they are used, and files written after that point stand for changes made behind its
 * back.
 */
#include "tests/support/EditorTest.h"

using testing::ElementsAre;

namespace
{
constexpr auto previous = "PRST.ID.PRV", next = "PRST.ID.NXT";

struct PresetBar : EditorTest
{
    PresetBar()
    {
        // With no zenity in reach the dialog is JUCE's own, which a test can fill in.
        setenv ("PATH", "", 1);

        writePreset (music, "A/One", 1);
        writePreset (music, "A/Two", 2);
        writePreset (documents, "B/Three", 3);
        writePreset (music, "Four", 4);
    }

    juce::ComboBox& list() const { return find<juce::ComboBox> ("PRST.ID.LST"); }

    std::vector<std::string> menu() const
    {
        juce::StringArray lines;

        // Headings have the item id 0 and get a colon. The other lines end in their id, which is
        // the number that pick() takes.
        for (juce::PopupMenu::MenuItemIterator it (*list().getRootMenu(), true); it.next();)
            lines.add (it.getItem().text + (it.getItem().itemID == 0 ? ":" : " " + juce::String (it.getItem().itemID)));

        return names (lines);
    }

    static juce::Component& modalWindow()
    {
        waitUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; });
        return *juce::Component::getCurrentlyModalComponent();
    }

    static void dismiss (int result)
    {
        modalWindow().exitModalState (result);
        // The callback of a modal component runs from the message queue, so without this the pick
        // or the save would not have happened yet.
        deliverMessages();
    }

    /** An id of 0 closes the menu without a pick. */
    void pick (int itemId)
    {
        click ("PRST.ID.LST");
        dismiss (itemId);
    }

    void saveAs (const juce::String& typed)
    {
        click ("PRST.ID.SVE");
        search<juce::FileBrowserComponent> (modalWindow())->setFileName (typed);
        dismiss (1);
    }

    /** The shift after each click, which tells which file was loaded. */
    std::vector<int> step (const char* button, int numClicks)
    {
        std::vector<int> shifts;

        for (int i = 0; i < numClicks; ++i)
        {
            click (button);
            shifts.push_back (juce::roundToInt (get ("TARV")));
            EXPECT_EQ (list().getText(), presets.getCurrentPreset());
        }

        return shifts;
    }
};
} // namespace

TEST_F (PresetBar, MenuHoldsTheCategoriesAndThenMisc)
{
    open();
    EXPECT_THAT (menu(), ElementsAre ("A:", "One 1", "Two 2", "B:", "Three 3", "Misc.:", "Four 4"));
    EXPECT_EQ (list().getSelectedId(), 0);

    home.deleteRecursively();
    open();
    EXPECT_THAT (menu(), ElementsAre ("Misc.:"));
    EXPECT_THAT (step (next, 1), ElementsAre (0));
    EXPECT_THAT (step (previous, 1), ElementsAre (0));
}

TEST_F (PresetBar, PickLoadsUnlessItIsAlreadySelected)
{
    open();
    pick (3);
    EXPECT_EQ (get ("TARV"), 3.0f);
    EXPECT_EQ (find<juce::Slider> ("TARV.ID").getValue(), 3.0);

    set ("TARV", 50.0f);
    pick (3);
    EXPECT_EQ (get ("TARV"), 50.0f);
}

TEST_F (PresetBar, ChangeWithoutAClickOnTheBoxOnlyMovesTheName)
{
    open();
    pick (1);
    list().keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    deliverMessages();

    EXPECT_EQ (list().getText(), "Two");
    EXPECT_EQ (get ("TARV"), 1.0f);
}

TEST_F (PresetBar, PickThatLoadsNothingShowsTheCurrentPresetAgain)
{
    open();
    // The menu was built while the file existed, so item 2 can still be picked although its load
    // fails.
    music.getChildFile ("A/Two.zqp").deleteFile();

    pick (2);
    EXPECT_EQ (list().getText(), "");

    pick (1);
    pick (2);
    EXPECT_EQ (list().getSelectedId(), 1);
    EXPECT_EQ (get ("TARV"), 1.0f);
}

TEST_F (PresetBar, OpeningNeverLoadsAPreset)
{
    presets.loadPreset ("Two");

    // Whether the state names the preset or says nothing of it, Two stays the current one. Its
    // file holds 2, so a shift still at 50 proves that opening only shows the name.
    for (const auto* recorded : { "", R"(<preset_state CurrentPreset="Two"/>)" })
    {
        restoreXml (stateWithShift (50, recorded));
        open();
        EXPECT_EQ (list().getText(), "Two");
        EXPECT_EQ (get ("TARV"), 50.0f) << recorded;
    }
}

TEST_F (PresetBar, StepsStartAtAnEndAndWrapAround)
{
    open();
    EXPECT_THAT (step (next, 5), ElementsAre (1, 2, 3, 4, 1));

    // A name that is not in the list gives no position to step from, so previous starts at the
    // last preset.
    restoreXml (stateWithShift (0, R"(<preset_state CurrentPreset="Unlisted"/>)"));
    EXPECT_THAT (step (previous, 5), ElementsAre (4, 3, 2, 1, 4));
}

TEST_F (PresetBar, StepsStartFromTheReopenedProjectsPreset)
{
    for (const auto& [button, shift] : { std::pair (next, 3), { previous, 1 } })
    {
        restoreXml (stateWithShift (50, R"(<preset_state CurrentPreset="Two"/>)"));
        open();
        EXPECT_THAT (step (button, 1), ElementsAre (shift));
    }
}

TEST_F (PresetBar, StepsVisitEachNameOnceAndPassOverBrokenFiles)
{
    // Category A now exists in both folders, and ONE equals One but for case. Its 99 must not turn
    // up, and the unparsable file between the good ones is passed over within a single click.
    documents.getChildFile ("A").createDirectory();
    writePreset (documents, "B/ONE", 99);
    writeFile (music.getChildFile ("A/Shattered.zqp"), "<valuetree");
    open();

    EXPECT_THAT (step (next, 6), ElementsAre (1, 2, 3, 4, 1, 2));
    EXPECT_THAT (step (previous, 4), ElementsAre (1, 4, 3, 2));

    // Once no file can be read, a click has to give up after trying the list and leave Two in
    // place.
    for (const auto& file : home.findChildFiles (juce::File::findFiles, true, "*.zqp"))
        writeFile (file, "broken");

    EXPECT_THAT (step (next, 1), ElementsAre (2));
    EXPECT_EQ (list().getText(), "Two");
}

TEST_F (PresetBar, StepsNameWhatTheyLoadedWhenTheFoldersHaveChanged)
{
    open();
    writePreset (music, "A/Added", 9);
    // Opening and closing the menu does not rebuild it. The steps find Added, yet One keeps id 1,
    // which a rebuilt menu would give to Added.
    pick (0);

    EXPECT_THAT (step (next, 2), ElementsAre (9, 1));
    EXPECT_EQ (list().getSelectedId(), 1);
    EXPECT_THAT (step (previous, 2), ElementsAre (9, 4));
}

TEST_F (PresetBar, SaveAddsTheExtensionAndSelectsThePresetWithoutLoadingIt)
{
    open();
    turn ("TARV", 50.0f);

    // The extension is recognised in any case, so Loud.ZQP does not get a second one, while the .2
    // of Vol.2 is kept as part of the name.
    for (const auto& [typed, name] : { std::pair ("Vol.2", "Vol.2"), { "A/Loud.ZQP", "Loud" }, { "C++", "C++" } })
    {
        saveAs (typed);
        EXPECT_EQ (list().getItemText (list().getSelectedItemIndex()), name);
        EXPECT_TRUE (processor.undoManager.canUndo()) << "a load would have cleared the history";
    }
}

TEST_F (PresetBar, RefusedSaveKeepsTheUsersSettings)
{
    // The current preset is listed but not selected, so that the rebuild's selection is a change.
    open();
    restoreXml (stateWithShift (50, R"(<preset_state CurrentPreset="Two"/>)"));
    // The typed name differs from the listed Three only in case, which is enough for a refusal.
    saveAs ("three");

    EXPECT_EQ (list().getText(), "Two");
    EXPECT_EQ (get ("TARV"), 50.0f);
}

TEST_F (PresetBar, CancelledOrAbandonedDialogChangesNothing)
{
    open();
    const auto before = menu();
    writePreset (music, "Unseen");

    click ("PRST.ID.SVE");
    EXPECT_EQ (modalWindow().getName(), "Please enter the name of the preset to save");
    dismiss (0);
    EXPECT_EQ (menu(), before);

    click ("PRST.ID.SVE");
    search<juce::FileBrowserComponent> (modalWindow())->setFileName ("Abandoned");
    close();
    EXPECT_EQ (presets.getCurrentPreset(), "");
}

TEST_F (PresetBar, DialogCopesWithAnyNameInItsFolder)
{
    writeMisnamedPresets (music);
    writePreset (music, L"(低音) a\u2029b\x1c c");
    open();
    click ("PRST.ID.SVE");

    auto& dialog = modalWindow();
    auto& contents = search<juce::FileBrowserComponent> (dialog)->getDisplayComponent()->directoryContentsList;
    // The folder is scanned on another thread, and its rows can be drawn only once that scan has
    // finished.
    waitUntil ([&] { return ! contents.isStillLoading(); });
    deliverMessages();

    dialog.createComponentSnapshot (dialog.getLocalBounds());
    EXPECT_EQ (contents.getNumFiles(), 3);
}

TEST_F (PresetBar, HostHearsOfWhatTheUserChangesAndOfNothingElse)
{
    struct Host : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            isProjectChanged |= details.nonParameterStateChanged;
        }

        bool isProjectChanged = false;
    } host;

    const auto turnWheel = [&]
    {
        editor->getPeer()->handleMouseWheel (juce::MouseInputSource::pen, centreOf ("MIX.ID").toFloat(), 1,
                                             { 0.0f, -0.5f, false, false, false });
    };

    const auto doubleClick = [&]
    {
        click ("TARV.ID");
        // Only the second click comes at 10 milliseconds per event. The setter then restores the
        // usual spacing, so that clicks in later cases stay single.
        const juce::ScopedValueSetter quickly (millisecondsPerEvent, 10);
        click ("TARV.ID");
    };

    // The order matters: the restore empties the undo history for the case after it, the undo
    // needs an edit before it, and the step loads One so that picking Three is a change.
    const std::tuple<const char*, bool, std::function<void()>> cases[] = {
        { "opening", false, [&] { open(); } },
        { "automation", false, [&] { set ("TARV", 50.0f); } },
        { "a restore", false, [&] { restoreXml (stateWithShift (7)); } },
        { "nothing to undo", false, [&] { type ("ctrl + z"); } },
        { "a refused save", false, [&] { saveAs ("Three"); } },
        { "a drag", true,
          [&] {
              drag ("TARV.ID", { 40, 0 });
          } },
        { "the wheel", true, turnWheel },
        { "a reset", true, doubleClick },
        { "an undo", true, [&] { type ("ctrl + z"); } },
        { "a step", true, [&] { click (next); } },
        { "a pick", true, [&] { pick (3); } },
        { "a save", true, [&] { saveAs ("Five"); } },
    };

    processor.addListener (&host);

    for (const auto& [what, changesProject, act] : cases)
    {
        act();
        deliverMessages();
        EXPECT_EQ (std::exchange (host.isProjectChanged, false), changesProject) << what;
    }

    // The listener is a local and dies before the fixture's processor, so it has to be taken off
    // first.
    processor.removeListener (&host);
}
