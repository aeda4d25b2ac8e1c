#pragma once

/** The names in the state tree. Saved projects and presets depend on every one of them. */
namespace Solvane::Ids
{
inline constexpr auto stateTree = "valuetree";

inline constexpr auto shiftParameter = "TARV";
inline constexpr auto mixParameter = "MIX";

// How JUCE stores a parameter.
inline constexpr auto parameter = "PARAM";
inline constexpr auto id = "id";
inline constexpr auto value = "value";

inline constexpr auto presetState = "preset_state";
inline constexpr auto currentPreset = "CurrentPreset";

inline constexpr auto lastSize = "lastSize";
inline constexpr auto width = "width";
inline constexpr auto height = "height";
} // namespace Solvane::Ids
