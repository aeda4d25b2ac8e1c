/*
 * Ties two rotary knobs to their parameters and writes into a string that the caller owns and must
 * keep alive. The knobs report their mouse events here, so entering, pressing or releasing one
 * shows its help. Turning it replaces the help with its value until the release.
 */
#pragma once

#include "editor/lookandfeel/LNF_BoundRotaryWhiteSlider.h"
#include "state/ParameterTree.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Solvane
{
/** The middle of the window: the shift and mix knobs, which write their help and their values into the description.
    Message thread only.
*/
class ComponentModule final : public juce::Component
{
public:
    ComponentModule (ParameterTree& parameters, juce::String& description);
    ~ComponentModule() override;

    void resized() override;

    void mouseEnter (const juce::MouseEvent& e) override { updateDescription (e); }
    void mouseExit (const juce::MouseEvent&) override { descriptionText.clear(); }
    void mouseDown (const juce::MouseEvent& e) override { updateDescription (e); }
    void mouseUp (const juce::MouseEvent& e) override { updateDescription (e); }

private:
    using Attachment = std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>;

    void setUpKnob (juce::Slider& knob, Attachment& attachment, const char* parameterId, const char* componentId);
    void updateDescription (const juce::MouseEvent& e);
    void onShiftValueChange();
    void showMixValue();

    // The destructor resets these by hand: they are declared before the sliders, so would
    // otherwise outlive them, and an attachment unregisters from its slider when it dies.
    Attachment shiftAttachment, mixAttachment;
    juce::Slider shiftSlider, mixSlider;
    juce::String& descriptionText;
    // Dies before the sliders, so the destructor detaches it from them first.
    LNF_BoundRotaryWhiteSlider rotaryLookAndFeel;
    ParameterTree& valueTreeState;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComponentModule)
};
} // namespace Solvane
