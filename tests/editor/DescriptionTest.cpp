/*
 * Checks the editor's description text as the mouse moves over the controls and as parameters
 * change. The tests act through the fixture, setting values or moving and pressing the mouse, and
 * compare the text after each step. They cover the help texts, the way values and help replace one
 * another, and the format of both parameters' values.
 */
#include "tests/support/EditorTest.h"

#include <thread>

using Description = EditorTest;

TEST_F (Description, StartsEmptyAndExplainsWhateverTheMouseIsOver)
{
    // A value set before the editor opens must not show up as a change.
    set ("TARV", 100.0f);
    open();
    EXPECT_EQ (description(), "");

    const std::pair<const char*, const char*> cases[] = { { "PRST.ID.LOGO", "v1.0.0" },
                                                          { "PRST.ID.SVE", "Save the preset." },
                                                          { "PRST.ID.LST", "View menu of presets." },
                                                          { "PRST.ID.PRV", "Scroll to the previous preset." },
                                                          { "PRST.ID.NXT", "Selects the next preset." },
                                                          { "TARV.ID", "Tune the frequency by 1000 cents." },
                                                          { "MIX.ID", "Mix the signal." } };

    for (const auto& [id, text] : cases)
    {
        moveTo (centreOf (id));
        EXPECT_EQ (description(), text) << id;
        // Leaving for a spot without help must clear the text, so no case can pass on what the one
        // before it left behind.
        moveTo ({ 180, 100 });
        EXPECT_EQ (description(), "");
    }
}

TEST_F (Description, ShowsTheValueDuringADragAndTheHelpAfterIt)
{
    open();
    moveTo (centreOf ("TARV.ID"));
    press();
    moveTo (centreOf ("TARV.ID").translated (20, 0));
    EXPECT_EQ (description(), "50c");

    release();
    EXPECT_EQ (description(), "Tune the frequency by 1000 cents.");

    // Automation may come from a thread other than the message thread. The join makes sure that
    // the change is complete before the messages are delivered.
    std::thread ([this] { set ("MIX", 0.5f); }).join();
    deliverMessages();
    EXPECT_EQ (description(), "50% wet / 50% dry") << "automation overwrites the help";

    // The mouse hasn't left the control, so a press alone must bring back its help in place of the
    // other parameter's value.
    press();
    EXPECT_EQ (description(), "Tune the frequency by 1000 cents.");
    release();
}

TEST_F (Description, ShiftShowsUpToSixDigitsInAnyLocale)
{
    const GermanNumbers locale;
    open();

    // The last three texts show float rounding. 0.00994873 is 163/16384, and 1/16384 is the step
    // between neighbouring floats from 512 to 1024.
    const std::pair<float, const char*> cases[] = { { -1000.0f, "-1000c" },  { 0.0f, "0c" },
                                                    { 12.5f, "12.5c" },      { 123.45f, "123.45c" },
                                                    { 10.01f, "10.0099c" },  { 1.23f, "1.22998c" },
                                                    { 0.01f, "0.00994873c" } };

    for (const auto& [value, text] : cases)
    {
        set ("TARV", value);
        EXPECT_EQ (description(), text);
    }
}

TEST_F (Description, MixShowsEveryStepAsItsOwnPercentage)
{
    open();

    for (int wet = 0; wet <= 100; ++wet)
    {
        // Many hundredths have no exact float. 0.29 is stored slightly too low, so cutting off the
        // decimals instead of rounding could show 28.
        set ("MIX", (float) wet / 100.0f);
        EXPECT_EQ (description(), juce::String::formatted ("%d%% wet / %d%% dry", wet, 100 - wet));
    }
}
