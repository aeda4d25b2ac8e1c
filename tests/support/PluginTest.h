#pragma once

#include "tests/support/Rig.h"

#include <gmock/gmock.h>

/** A fresh instance in an empty home folder. */
struct PluginTest : testing::Test, Sandbox, Rig
{
};

/** Has the process write 1234.5 as 1.234,5 for as long as it lives, as the host or any other plug-in may. */
struct GermanNumbers
{
    ~GermanNumbers() { std::locale::global (previous); }

    struct Punctuation : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    const std::locale previous = std::locale::global ({ std::locale(), new Punctuation() });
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
