#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Solvane
{
/** JUCE's parameter tree, with the lock that keeps our own use of its state clear of the host's.

    A host may save or restore on any thread, and JUCE's lock is private to its own operations. So the rest of Tarv
    leaves `state`, `copyState` and `replaceState` alone and comes through here. Only the host's state calls may come
    from off the message thread, and nothing here is for the audio thread.
*/
class ParameterTree final : public juce::AudioProcessorValueTreeState
{
public:
    ParameterTree (juce::AudioProcessor& owner, juce::UndoManager& history, ParameterLayout layout);

    /** The whole state, with the parameters' current values. */
    std::unique_ptr<juce::XmlElement> createXml();

    /** Makes a stored tree the state and clears the undo history. A parameter that the tree lacks keeps its value,
        and one that it holds without a usable value takes its default.
    */
    void install (juce::ValueTree tree);

    /** Takes back the latest transaction, if there is one. */
    void undo();

    /** Tells the host that the user has changed something, so that it asks before closing the project unsaved. An LV2
        host doesn't conclude this from a parameter's movement.
    */
    void markProjectChanged();

    // These reach a child of the state, creating it if it is missing. None of it can be undone.
    void createChild (const juce::Identifier& child);
    juce::var getChildProperty (const juce::Identifier& child,
                                const juce::Identifier& property,
                                const juce::var& valueIfMissing = {});
    void setChildProperties (const juce::Identifier& child, const juce::NamedValueSet& properties);

private:
    juce::CriticalSection stateLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterTree)
};
} // namespace Solvane
