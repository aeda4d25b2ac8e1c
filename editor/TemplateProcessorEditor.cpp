#include "editor/TemplateProcessorEditor.h"

#include <BinaryData.h>

namespace
{
constexpr double headerShare = 0.2;

// One ulp above 0.7, so that the default height of 180 gives 126 rather than 125.
constexpr double moduleShare = 0.7000000000000001;

constexpr float footerTop = 0.9f, footerShare = 0.1f;
} // namespace

// Here, so that the engine doesn't depend on the editor.
juce::AudioProcessorEditor* TemplateProcessor::createEditor()
{
    return new TemplateProcessorEditor (*this, apvts);
}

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

    // A preset can hold any size at all, so it is corrected before anything is laid out with it.
    setBounds (windowConstrainer.getCorrected (audioProcessor.getLastWidth(), audioProcessor.getLastHeight()));
    setConstrainer (&windowConstrainer);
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

    // Some hosts impose a size without asking the constrainer, which would pull the pointers off their knobs. The
    // window then takes the largest size that fits. A pixel or two is only a scaled display's rounding.
    const auto fitting = windowConstrainer.getLargestThatFits (w, h);

    if (std::abs (fitting.getWidth() - w) > 2 || std::abs (fitting.getHeight() - h) > 2)
        return setSize (fitting.getWidth(), fitting.getHeight());

    header.setBounds (0, 0, w, (int) (h * headerShare));
    componentModule.setBounds (0, header.getBottom(), w, (int) (h * moduleShare));
    footer.setBounds (0, juce::roundToInt ((float) h * footerTop), w, juce::roundToInt ((float) h * footerShare));

    audioProcessor.setLastSize (w, h);
}
