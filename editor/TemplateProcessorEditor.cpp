#include "editor/TemplateProcessorEditor.h"

#include <BinaryData.h>

namespace
{
constexpr double headerShare = 0.2;

// One ulp above 0.7, so that the default height of 180 gives 126 rather than 125.
constexpr double moduleShare = 0.7000000000000001;

constexpr float footerTop = 0.9f, footerShare = 0.1f;
} // namespace

TemplateProcessorEditor::TemplateProcessorEditor (TemplateProcessor& owner, Solvane::ParameterTree& parameterTree)
    : juce::AudioProcessorEditor (owner),
      audioProcessor (owner),
      valueTreeState (parameterTree),
      header (audioProcessor.presetManager, valueTreeState, descriptionText),
      componentModule (valueTreeState, descriptionText),
      footer (descriptionText)
{
    addAndMakeVisible (header);
    addAndMakeVisible (componentModule);
    addAndMakeVisible (footer);

    auto& limits = *getConstrainer();
    limits.setFixedAspectRatio (16.0 / 9.0);
    limits.setSizeLimits (120, 67, 960, 540);

    // A preset can hold any size at all, so it is corrected before anything is laid out with it.
    const juce::Rectangle remembered (std::max (0, audioProcessor.getLastWidth()),
                                      std::max (0, audioProcessor.getLastHeight()));
    auto size = remembered;
    limits.checkBounds (size, remembered, {}, false, false, false, false);

    setSize (size.getWidth(), size.getHeight());
    setResizable (true, true);
}

void TemplateProcessorEditor::paint (juce::Graphics& g)
{
    const auto picture = juce::ImageFileFormat::loadFrom (BinaryData::TheTarvUI_png, BinaryData::TheTarvUI_pngSize);

    if (picture.isValid())
        g.drawImage (picture, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

bool TemplateProcessorEditor::keyPressed (const juce::KeyPress& key)
{
    setMouseCursor (juce::MouseCursor::NormalCursor);

    if (key == juce::KeyPress::createFromDescription ("ctrl + z"))
    {
        valueTreeState.undo();
        return true;
    }

    // Ctrl+Shift+M is kept from the host, though it does nothing here.
    return key == juce::KeyPress::createFromDescription ("ctrl + shft + c + m");
}

void TemplateProcessorEditor::resized()
{
    const auto w = getWidth(), h = getHeight();

    header.setBounds (0, 0, w, (int) (h * headerShare));
    componentModule.setBounds (0, header.getBottom(), w, (int) (h * moduleShare));
    footer.setBounds (0, juce::roundToInt ((float) h * footerTop), w, juce::roundToInt ((float) h * footerShare));

    audioProcessor.setLastSize (w, h);
}
