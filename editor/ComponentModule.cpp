#include "editor/ComponentModule.h"

#include "editor/HoverTexts.h"
#include "state/Conversions.h"
#include "state/Identifiers.h"

namespace Solvane
{
ComponentModule::ComponentModule (ParameterTree& parameters, juce::String& description)
    : descriptionText (description),
      valueTreeState (parameters)
{
    setUpKnob (shiftSlider, shiftAttachment, Ids::shiftParameter, HoverTexts::shiftSliderId);
    setUpKnob (mixSlider, mixAttachment, Ids::mixParameter, HoverTexts::mixSliderId);

    // Only now that the attachments have set the knobs, so that the window opens without a description.
    shiftSlider.onValueChange = [this] { onShiftValueChange(); };
    mixSlider.onValueChange = [this] { showMixValue(); };
}

ComponentModule::~ComponentModule()
{
    shiftSlider.setLookAndFeel (nullptr);
    mixSlider.setLookAndFeel (nullptr);
    shiftAttachment.reset();
    mixAttachment.reset();
}

void ComponentModule::setUpKnob (juce::Slider& knob,
                                 Attachment& attachment,
                                 const char* parameterId,
                                 const char* componentId)
{
    addAndMakeVisible (knob);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setMouseDragSensitivity (800);
    attachment = std::make_unique<Attachment::element_type> (valueTreeState, parameterId, knob);
    knob.setLookAndFeel (&rotaryLookAndFeel);
    knob.setComponentID (componentId);
    knob.addMouseListener (this, true);

    // To a slider, the wheel and a reset are drags too. Automation isn't.
    knob.onDragEnd = [this] { valueTreeState.markProjectChanged(); };
}

void ComponentModule::resized()
{
    // The knobs' bodies are part of the background picture, which these proportions have to match.
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto mixSize = (int) (w * 0.16f);

    shiftSlider.setBounds ((int) (w * 0.1975f), (int) (h * 0.285), (int) (w * 0.22), (int) (w * 0.22f));
    mixSlider.setBounds ((int) (w * 0.695), (int) (h * 0.45), mixSize, mixSize);
}

void ComponentModule::updateDescription (const juce::MouseEvent& e)
{
    HoverTexts::describe (*e.eventComponent, descriptionText);
}

void ComponentModule::onShiftValueChange()
{
    descriptionText = Conversions::formatNumber (shiftSlider.getValue(), std::chars_format::general, 6) + "c";
}

void ComponentModule::showMixValue()
{
    // Rounded, as most of the knob's steps lie a hair below their nominal value.
    const auto wet = juce::roundToInt (mixSlider.getValue() * 100.0);
    descriptionText = juce::String (wet) + "% wet / " + juce::String (100 - wet) + "% dry";
}
} // namespace Solvane
