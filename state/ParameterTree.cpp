#include "state/ParameterTree.h"

#include "state/Conversions.h"
#include "state/Identifiers.h"

#include <cmath>

namespace Solvane
{
namespace
{
    bool isUsableValue (const juce::var& value)
    {
        // JUCE overflows an int while it reads an exponent of ten digits.
        const auto exponent = value.toString().fromFirstOccurrenceOf ("e", false, true);

        if (value.isVoid() || exponent.retainCharacters ("0123456789").length() >= 10)
            return false;

        // It clamps any other value to the parameter's range, but a NaN slips through and would reach the audio.
        return ! std::isnan ((double) value);
    }

    /** Gives the parameter a child with a usable value, where the tree has none. */
    void completeParameter (juce::ValueTree& tree, const juce::RangedAudioParameter& parameter)
    {
        auto isStored = false;

        for (auto child : tree)
        {
            if (child[Ids::id].toString() != parameter.paramID)
                continue;

            isStored = true;
            const auto value = child[Ids::value];

            // A number in the host's locale can't be left as text: JUCE would think it up to date, and save it again.
            if (! isUsableValue (value))
                child.setProperty (Ids::value, parameter.convertFrom0to1 (parameter.getDefaultValue()), nullptr);
            else if (value.toString().containsChar (','))
                child.setProperty (Ids::value, (double) value, nullptr);
        }

        // Left to itself, JUCE would reset the parameter to its default.
        if (! isStored)
        {
            const auto current = parameter.convertFrom0to1 (parameter.getValue());
            tree.appendChild ({ Ids::parameter, { { Ids::id, parameter.paramID }, { Ids::value, current } } }, nullptr);
        }
    }

    /** What JUCE writes for a parameter's value in the classic locale. */
    juce::String formatValue (double value)
    {
        const auto text = Conversions::formatNumber (value, std::chars_format::general, 16);
        return text.containsOnly ("-0123456789") ? text + ".0" : text;
    }
} // namespace

ParameterTree::ParameterTree (juce::AudioProcessor& owner, juce::UndoManager& history, ParameterLayout layout)
    : juce::AudioProcessorValueTreeState (owner, &history, Ids::stateTree, std::move (layout))
{
}

std::unique_ptr<juce::XmlElement> ParameterTree::createXml()
{
    juce::ValueTree copy;

    {
        const juce::ScopedLock lock (stateLock);
        copy = copyState();
    }

    // Everything else in the state is text or an integer, which no locale touches.
    for (auto child : copy)
        if (const auto value = child[Ids::value]; value.isDouble())
            child.setProperty (Ids::value, formatValue (value), nullptr);

    return copy.createXml();
}

void ParameterTree::install (juce::ValueTree tree)
{
    const juce::ScopedLock lock (stateLock);

    for (const auto* parameter : processor.getParameters())
        if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter))
            completeParameter (tree, *ranged);

    replaceState (tree);
}

void ParameterTree::undo()
{
    {
        const juce::ScopedLock lock (stateLock);

        // A knob's movement reaches the history on a timer, up to half a second late. Copying brings it up to date,
        // so that a quick undo takes back this movement rather than the one before.
        copyState();

        if (! undoManager->undo())
            return;
    }

    // Outside the lock, as the host may answer by saving on another thread.
    markProjectChanged();
}

void ParameterTree::markProjectChanged()
{
    processor.updateHostDisplay (juce::AudioProcessor::ChangeDetails().withNonParameterStateChanged (true));
}

void ParameterTree::createChild (const juce::Identifier& child)
{
    setChildProperties (child, {});
}

juce::var ParameterTree::getChildProperty (const juce::Identifier& child,
                                           const juce::Identifier& property,
                                           const juce::var& valueIfMissing)
{
    const juce::ScopedLock lock (stateLock);
    return state.getOrCreateChildWithName (child, nullptr).getProperty (property, valueIfMissing);
}

void ParameterTree::setChildProperties (const juce::Identifier& child, const juce::NamedValueSet& properties)
{
    const juce::ScopedLock lock (stateLock);
    auto node = state.getOrCreateChildWithName (child, nullptr);

    for (const auto& property : properties)
        node.setProperty (property.name, property.value, nullptr);
}
} // namespace Solvane
