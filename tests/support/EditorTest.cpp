#include "tests/support/EditorTest.h"

// One turn of JUCE's message loop. The public way to it needs modal loops, which a plug-in is built without.
namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

void EditorTest::open()
{
    close();
    editor.reset (processor.createEditorIfNeeded());
    editor->addToDesktop (0);
    editor->setVisible (true);

    // Without the focus, JUCE closes any menu at once. The news of it can sit in Xlib's queue until more arrives from
    // the server, which the repainting sees to.
    editor->getPeer()->grabFocus();
    waitUntil (
        [this]
        {
            editor->repaint (0, 0, 1, 1);
            return editor->hasKeyboardFocus (true);
        });

    moveTo ({ -1, -1 }); // JUCE spends a pen's first event on getting to know it.
}

void EditorTest::close()
{
    if (editor != nullptr)
        processor.editorBeingDeleted (editor.get());

    editor.reset();
    deliverMessages();
}

juce::Point<int> EditorTest::centreOf (const juce::String& componentId) const
{
    auto& component = find (componentId);
    return editor->getLocalPoint (&component, component.getLocalBounds().getCentre());
}

juce::Label& EditorTest::footerLabel() const
{
    return dynamic_cast<juce::Label&> (*editor->getChildComponent (2)->getChildComponent (0));
}

juce::String EditorTest::description()
{
    runTimers (50);
    return footerLabel().getText();
}

void EditorTest::moveTo (juce::Point<int> position)
{
    pointer = position;
    sendMouseEvent();
    deliverMessages();
}

void EditorTest::press()
{
    buttons = juce::ModifierKeys::leftButtonModifier;
    sendMouseEvent();
    deliverMessages();
}

void EditorTest::release()
{
    buttons = {};
    sendMouseEvent();
    deliverMessages();
}

void EditorTest::click (const juce::String& componentId)
{
    moveTo (centreOf (componentId));

    // No messages in between: a button's timer would look for the real pointer, and let go of the press.
    buttons = juce::ModifierKeys::leftButtonModifier;
    sendMouseEvent();
    release();
}

void EditorTest::drag (const juce::String& componentId, juce::Point<int> distance)
{
    const auto start = centreOf (componentId);
    moveTo (start);
    press();
    moveTo (start + distance / 2);
    moveTo (start + distance);
    release();
}

bool EditorTest::type (const juce::String& keyDescription)
{
    const auto consumed = editor->getPeer()->handleKeyPress (juce::KeyPress::createFromDescription (keyDescription));
    deliverMessages();
    return consumed;
}

void EditorTest::sendMouseEvent()
{
    // As a pen, because for a mouse JUCE's buttons ask the X server where the real pointer is.
    editor->getPeer()->handleMouseEvent (juce::MouseInputSource::pen, pointer.toFloat(), buttons,
                                         juce::MouseInputSource::defaultPressure,
                                         juce::MouseInputSource::defaultOrientation, eventTime += millisecondsPerEvent);
}

void EditorTest::deliverMessages()
{
    // Twice, as a message often posts another.
    for (int round = 0; round < 2; ++round)
    {
        const auto delivered = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([delivered] { *delivered = true; });
        waitUntil ([&] { return *delivered; });
    }
}

void EditorTest::waitUntil (const std::function<bool()>& condition)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 60000.0;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            throw std::runtime_error ("gave up waiting");

        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }
}

void EditorTest::runTimers (int milliseconds)
{
    // Timers fire in the order in which they fall due, however late a busy machine makes them.
    auto hasFired = false;
    juce::TimedCallback timer ([&] { hasFired = true; });
    timer.startTimer (milliseconds + 1);
    waitUntil ([&] { return hasFired; });
}
