#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Every control's component id, and what the footer says while the mouse is over it. */
namespace Solvane::HoverTexts
{
inline constexpr auto saveButtonId = "PRST.ID.SVE";
inline constexpr auto previousButtonId = "PRST.ID.PRV";
inline constexpr auto nextButtonId = "PRST.ID.NXT";
inline constexpr auto presetListId = "PRST.ID.LST";
inline constexpr auto logoLabelId = "PRST.ID.LOGO";
inline constexpr auto shiftSliderId = "TARV.ID";
inline constexpr auto mixSliderId = "MIX.ID";

/** Writes the control's text into the description. A component without one leaves the description as it is. */
void describe (const juce::Component& control, juce::String& descriptionText);
} // namespace Solvane::HoverTexts
