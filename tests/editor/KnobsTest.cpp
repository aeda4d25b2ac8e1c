/*
 * Drives the two knobs with simulated mouse and key events and checks the parameters behind them,
 * including undo and reset.
 */
#include "tests/support/EditorTest.h"

using Knobs = EditorTest;

TEST_F (Knobs, EightHundredPixelsUpOrRightSweepTheRange)
{
    open();

    drag ("TARV.ID", { 60, -40 });
    // 60 pixels right and 40 up count together as 100, and 100 / 800 of a range 2000 wide is 250.
    EXPECT_NEAR (get ("TARV"), 250.0f, 0.001f);

    drag ("MIX.ID", { 0, 200 });
    EXPECT_NEAR (get ("MIX"), 0.75f, 0.001f);
}

TEST_F (Knobs, UndoTakesBackOneWholeDragHoweverSoonAndNeverAResize)
{
    open();

    // Slowly, so that each part of the drag reaches the history on its own.
    const auto start = centreOf ("TARV.ID");
    moveTo (start);
    press();

    for (const auto distance : { 20, 40 })
    {
        moveTo (start.translated (distance, 0));
        runTimers (500);
    }

    release();
    // Each drag of 40 pixels adds 100. This one follows at once, so closeness in time must not
    // merge the two into one undo step.
    drag ("TARV.ID", { 40, 0 });
    editor->setSize (640, 360);
    ASSERT_NEAR (get ("TARV"), 200.0f, 0.001f);

    type ("ctrl + z");
    EXPECT_NEAR (get ("TARV"), 100.0f, 0.001f);
    type ("ctrl + z");
    EXPECT_EQ (get ("TARV"), 0.0f);
    EXPECT_EQ (find<juce::Slider> ("TARV.ID").getValue(), 0.0);
    EXPECT_EQ (processor.getLastWidth(), 640);
}

TEST_F (Knobs, DoubleClickReturnsToTheDefault)
{
    set ("MIX", 0.25f);
    open();
    ASSERT_EQ (find<juce::Slider> ("MIX.ID").getValue(), 0.25);

    millisecondsPerEvent = 10;
    click ("MIX.ID");
    click ("MIX.ID");
    EXPECT_EQ (get ("MIX"), 1.0f);
    EXPECT_EQ (description(), "100% wet / 0% dry");
}
