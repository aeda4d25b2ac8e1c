/*
 * Tests the block of bytes in which a host stores the plugin: XML text behind a short binary
 * header. Parameters, current preset and editor size go out through save() and come back through
 * restore(), into the same processor or a second one. A block is either accepted, which clears the
 * undo history, or refused, which leaves both settings and history as they were.
 */
#include "tests/support/PluginTest.h"

using HostState = PluginTest;

TEST_F (HostState, IsOneLineOfXmlInAnEnvelope)
{
    set ("TARV", -250.0f);
    set ("MIX", 0.5f);
    processor.setLastSize (640, 360);

    EXPECT_EQ (save(),
               wrapInEnvelope (R"(<?xml version="1.0" encoding="UTF-8"?> <valuetree><PARAM id="MIX" value="0.5"/>)"
                               R"(<PARAM id="TARV" value="-250.0"/><preset_state/>)"
                               R"(<lastSize width="640" height="360"/></valuetree>)"));
}

TEST_F (HostState, ValuesAreWrittenTheSameInEveryLocale)
{
    for (int step = 0; step <= 1000 && ! HasFailure(); ++step)
    {
        // Cubing a value that runs from -1 to 1 reaches from 1000 down to 0.000008, the result for
        // step 501, where the base is 0.002.
        set ("TARV", 1000.0f * std::pow ((float) (step - 500) / 500.0f, 3.0f)); // Of every magnitude.
        set ("MIX", (float) (step % 101) / 100.0f);
        const auto classic = R"(value=")" + juce::var (get ("MIX")).toString() + R"("/><PARAM id="TARV" value=")"
                             + juce::var (get ("TARV")).toString() + R"("/>)";
        EXPECT_THAT (save(), testing::HasSubstr (classic.toStdString()));

        // Lasts until the end of this turn, so that the next turn builds its expected text with a
        // decimal point again.
        const GermanNumbers locale;
        EXPECT_THAT (save(), testing::HasSubstr (classic.toStdString()));
    }

    const GermanNumbers locale;
    ASSERT_TRUE (presets.savePreset ("Laut.zqp"));
    EXPECT_TRUE (music.getChildFile ("Laut.zqp").loadFileAsString().contains (R"(value="1000.0")"));
    EXPECT_EQ (processor.getParameters()[0]->getCurrentValueAsText(), "1000.00") << "a host may hand this back";

    // A project that was saved with the locale's comma, and is put right by hand.
    restoreXml (R"(<valuetree><PARAM id="MIX" value="0,5000000000000000"/></valuetree>)");
    set ("MIX", 0.5f);
    EXPECT_THAT (save(), testing::HasSubstr (R"(id="MIX" value="0.5")"));
}

TEST_F (HostState, RestoresEverythingIntoAnotherInstanceAndClearsItsUndoHistory)
{
    // The name mixes characters that XML has to escape with letters of two and four bytes.
    const auto name = juce::String::fromUTF8 ("R&B <\"\xc3\xa9\xf0\x9f\x8e\xb9\">");
    set ("TARV", 123.45f);
    set ("MIX", 0.29f);
    processor.setLastSize (800, 450);
    ASSERT_TRUE (presets.savePreset (name + ".zqp"));

    Rig other;
    // Gives the second instance a history, without which its absence after the restore would prove
    // nothing.
    other.turn ("TARV", 5.0f);
    ASSERT_TRUE (other.processor.undoManager.canUndo());
    other.restore (save());

    EXPECT_EQ (other.get ("TARV"), get ("TARV"));
    EXPECT_EQ (other.get ("MIX"), get ("MIX"));
    EXPECT_EQ (other.processor.getLastWidth(), 800);
    EXPECT_EQ (other.presets.getCurrentPreset(), name);
    EXPECT_EQ (other.save(), save());
    EXPECT_FALSE (other.processor.undoManager.canUndo());
}

TEST_F (HostState, RestoresAfterAPresetWhoseFileNameIsNotUtf8)
{
    // 0x1fffff lies beyond the last Unicode code point, 0x10ffff, yet a preset name holding it
    // must not make the saved state unreadable.
    writePreset (music, juce::String::charToString (0x1fffff), 7);
    ASSERT_TRUE (presets.loadPreset (presets.getAllPresets()[0]));

    Rig other;
    other.restore (save());
    EXPECT_EQ (other.get ("TARV"), 7.0f);
}

TEST_F (HostState, RefusedBlockChangesNothing)
{
    const auto good = wrapInEnvelope (stateWithShift (7));
    // Bytes 4 to 7 hold the length of the text, lowest byte first. The count of 4 is passed along
    // because the bytes may contain zeros.
    const auto withLength = [&] (const char* bytes) { return std::string (good).replace (4, 4, bytes, 4); };

    turn ("TARV", 100.0f);
    const auto before = save();

    // The cases are no data, a header alone, bare XML, wrong leading bytes, lengths of zero, below
    // zero and 32, which cuts the XML short, and a root that is not a valuetree.
    for (const auto& block :
         { std::string(), good.substr (0, 8), stateWithShift (7), "VC3!" + good.substr (4), withLength ("\0\0\0\0"),
           withLength ("\x40\0\0\x80"), withLength ("\x20\0\0\0"), wrapInEnvelope (R"(<PARAM id="TARV" value="7"/>)") })
    {
        restore (block);
        EXPECT_EQ (save(), before) << block;
        EXPECT_TRUE (processor.undoManager.canUndo()) << block;
    }

    restore (withLength ("\xff\xff\xff\x7f"));
    EXPECT_EQ (get ("TARV"), 7.0f) << "a length beyond the data only shortens the text";
}

TEST_F (HostState, RootTagMatchesInAnyCaseAndIsKept)
{
    restoreXml (R"(<VALUETREE><PARAM id="TARV" value="7"/></VALUETREE>)");
    EXPECT_EQ (get ("TARV"), 7.0f);
    EXPECT_EQ (savedTree().getType().toString(), "VALUETREE");

    restoreXml (stateWithShift (8));
    EXPECT_EQ (get ("TARV"), 8.0f);
}

TEST_F (HostState, EditorSizeHasDefaultsAndStaysOutOfTheUndoHistory)
{
    EXPECT_FALSE (savedTree().getChildWithName ("lastSize").isValid());
    EXPECT_EQ (processor.getLastWidth(), 320);
    EXPECT_EQ (processor.getLastHeight(), 180);
    EXPECT_THAT (save(), testing::HasSubstr ("<lastSize/>"));

    processor.setLastSize (640, 360);
    EXPECT_EQ (processor.getLastHeight(), 360);
    EXPECT_FALSE (processor.undoManager.canUndo());

    // A width that is not a number reads as 0, while the missing height falls back to its default
    // of 180.
    restoreXml (stateWithShift (0, R"(<lastSize width="wide"/>)"));
    EXPECT_EQ (processor.getLastWidth(), 0);
    EXPECT_EQ (processor.getLastHeight(), 180);
}
