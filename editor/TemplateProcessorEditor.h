#pragma once

#include "editor/ComponentModule.h"
#include "editor/FooterContainerComponent.h"
#include "editor/HeaderContainer.h"
#include "editor/SkinAssets.h"
#include "editor/WindowConstrainer.h"
#include "engine/TemplateProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Tarv's window: one picture, with three transparent panels over it. Like all of the editor, it lives on the
    message thread.
*/
class TemplateProcessorEditor final : public juce::AudioProcessorEditor, public juce::DragAndDropContainer
{
public:
    TemplateProcessorEditor (TemplateProcessor& owner, Solvane::ParameterTree& parameterTree);

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

private:
    SkinAssets skinAssets;

    /** Written by the preset bar and the knobs, and shown by the footer. The last writer wins. */
    juce::String descriptionText;

    TemplateProcessor& audioProcessor;
    Solvane::ParameterTree& valueTreeState;

    Solvane::HeaderContainer header;
    Solvane::ComponentModule componentModule;
    Solvane::FooterContainerComponent footer;

    Solvane::WindowConstrainer windowConstrainer { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemplateProcessorEditor)
};
