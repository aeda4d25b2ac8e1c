#pragma once

#include "tests/support/PluginTest.h"

/** Tarv's editor in a real window, and the things that a person does with it. */
struct EditorTest : PluginTest
{
    ~EditorTest() override { close(); }

    void open();
    void close();

    /** The first component of that type and id at any depth, or null. */
    template <typename Type>
    static Type* search (juce::Component& parent, const juce::String& componentId = {})
    {
        if (auto* match = dynamic_cast<Type*> (&parent); match != nullptr && parent.getComponentID() == componentId)
            return match;

        for (auto* child : parent.getChildren())
            if (auto* found = search<Type> (*child, componentId))
                return found;

        return nullptr;
    }

    template <typename Type = juce::Component>
    Type& find (const juce::String& componentId) const
    {
        if (auto* found = search<Type> (*editor, componentId))
            return *found;

        throw std::runtime_error ("no such component: " + componentId.toStdString());
    }

    juce::Point<int> centreOf (const juce::String& componentId) const;
    juce::Label& footerLabel() const;

    /** What the footer says once it has had its turn. */
    juce::String description();

    void moveTo (juce::Point<int> position);
    void press();
    void release();
    void click (const juce::String& componentId);
    void drag (const juce::String& componentId, juce::Point<int> distance);
    bool type (const juce::String& keyDescription);

    static void deliverMessages();

    /** Runs the message loop until the condition holds, or fails the test after a long wait. */
    static void waitUntil (const std::function<bool()>& condition);

    /** Runs the message loop until every timer of up to this period has had its turn. */
    static void runTimers (int milliseconds);

    std::unique_ptr<juce::AudioProcessorEditor> editor;

    /** How long after the last one each mouse event comes. The default is too long for a double-click. */
    int millisecondsPerEvent = 1000;

private:
    void sendMouseEvent();

    juce::Point<int> pointer;
    juce::ModifierKeys buttons;
    juce::int64 eventTime = juce::Time::currentTimeMillis();
};
