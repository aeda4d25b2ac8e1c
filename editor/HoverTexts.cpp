/*
 * Finds a control's component id in a fixed table and copies the text beside it into the caller's
 * string.
 */
#include "editor/HoverTexts.h"

namespace Solvane::HoverTexts
{
void describe (const juce::Component& control, juce::String& descriptionText)
{
    static constexpr std::pair<const char*, const char*> texts[] = {
        { saveButtonId, "Save the preset." },
        { logoLabelId, "v" JucePlugin_VersionString },
        { previousButtonId, "Scroll to the previous preset." },
        { nextButtonId, "Selects the next preset." },
        { presetListId, "View menu of presets." },
        { shiftSliderId, "Tune the frequency by 1000 cents." },
        { mixSliderId, "Mix the signal." },
    };

    // The ids all differ, so at most one entry matches.
    for (const auto& [id, text] : texts)
        if (control.getComponentID() == id)
            descriptionText = text;
}
} // namespace Solvane::HoverTexts
