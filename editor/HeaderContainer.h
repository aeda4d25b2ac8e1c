#pragma once

#include "editor/PresetsContainer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Solvane
{
/** The strip across the top of the window, which the preset bar fills. Message thread only. */
class HeaderContainer final : public juce::Component
{
public:
    HeaderContainer (Service::PresetManager& presetManager,
                     ParameterTree& valueTreeState,
                     juce::String& descriptionText);

    void resized() override;

private:
    PresetsContainer presetsContainer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderContainer)
};
} // namespace Solvane
