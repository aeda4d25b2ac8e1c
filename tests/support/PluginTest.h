#pragma once

#include "tests/support/Rig.h"

#include <gmock/gmock.h>

/** A fresh instance in an empty home folder. */
struct PluginTest : testing::Test, Sandbox, Rig
{
};

/** Names in a form that matchers can compare and print. */
inline std::vector<std::string> names (const juce::StringArray& array)
{
    std::vector<std::string> result;

    for (const auto& name : array)
        result.push_back (name.toStdString());

    return result;
}

namespace juce
{
inline void PrintTo (const String& text, std::ostream* out)
{
    *out << text.quoted();
}

inline void PrintTo (const Rectangle<int>& area, std::ostream* out)
{
    *out << area.toString();
}

inline void PrintTo (const Colour& colour, std::ostream* out)
{
    *out << colour.toString();
}
} // namespace juce
