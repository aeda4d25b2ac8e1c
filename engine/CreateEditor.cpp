// On its own, so that nothing else in the engine depends on the editor.

#include "editor/TemplateProcessorEditor.h"
#include "engine/TemplateProcessor.h"

juce::AudioProcessorEditor* TemplateProcessor::createEditor()
{
    return new TemplateProcessorEditor (*this, apvts);
}
