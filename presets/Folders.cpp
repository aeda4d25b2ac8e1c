/*
 * Lists folders and finds files in them by name, ignoring case but preferring the exact spelling
 * within a folder. Both searches are built on list, which leaves out names that don't survive
 * conversion to juce::String and back, as such a name couldn't lead back to its file. Listing
 * stops at the first error and keeps what it has, so a missing folder counts as empty.
 */
#include "presets/Folders.h"

#include "state/Conversions.h"

#include <algorithm>
#include <optional>
#include <set>

namespace Solvane::Folders
{
namespace
{
    namespace fs = std::filesystem;

    std::optional<juce::String> toString (const fs::path& name)
    {
#if JUCE_WINDOWS
        const juce::String text (name.c_str());
        return name.native() == text.toWideCharPointer() ? std::optional (text) : std::nullopt;
#else
        const auto text = Conversions::fromUntrustedUtf8 (name.c_str());
        return name.native() == text.toRawUTF8() ? std::optional (text) : std::nullopt;
#endif
    }

    /** On Windows juce::String::equalsIgnoreCase cuts each character to 16 bits, and so takes U+20BB7 for U+0BB7. */
    bool isSameIgnoringCase (const juce::String& a, const juce::String& b)
    {
        // Where b ends first, y is its terminating zero, which differs from x and ends the loop
        // before anything past the end is read.
        auto rest = b.getCharPointer();

        for (const auto x : a)
            if (const auto y = rest.getAndAdvance(); x != y)
                if (std::max (x, y) > 0xffff || juce::CharacterFunctions::compareIgnoreCase (x, y) != 0)
                    return false;

        return rest.isEmpty();
    }

    juce::File walk (const juce::File& folder, const juce::String& fileName, std::set<fs::path>& seen)
    {
        const auto path = Conversions::toNativePath (folder);
        std::error_code error;
        // The resolved path gives a folder reached twice the same key, so a link to a parent
        // folder ends the walk there instead of sending it round for ever.
        const auto realPath = fs::canonical (path, error);

        // Some virtual drives can't resolve a path that they can list.
        if (! seen.insert (error ? path : realPath).second)
            return {};

        for (const auto& entry : list (folder))
        {
            if (entry.isFolder)
            {
                if (auto match = walk (getChild (folder, entry.name), fileName, seen); match != juce::File())
                    return match;
            }
            else if (isSameIgnoringCase (entry.name, fileName))
            {
                // Searched again, as a later file in this folder may have the exact spelling.
                return findFile (folder, fileName);
            }
        }

        return {};
    }
} // namespace

std::vector<Entry> list (const juce::File& folder)
{
    std::vector<Entry> entries;
    std::error_code error, ignored;

    for (fs::directory_iterator it (Conversions::toNativePath (folder), error), end; ! error && it != end;
         it.increment (error))
        if (const auto name = toString (it->path().filename()))
            entries.push_back ({ *name, it->is_directory (ignored) });

    return entries;
}

juce::File getChild (const juce::File& folder, const juce::String& name)
{
    // The prefix keeps the path relative: on macOS and Linux, JUCE would take a name such as ~pad
    // for an absolute path.
    return folder.getChildFile ("./" + name);
}

juce::File findFile (const juce::File& folder, const juce::String& fileName)
{
    juce::File match;

    // An exact match replaces an earlier one that differs in case: with pad.xml listed before
    // Pad.xml, asking for Pad.xml returns the second.
    for (const auto& entry : list (folder))
        if (! entry.isFolder && isSameIgnoringCase (entry.name, fileName))
            if (entry.name == fileName || match == juce::File())
                match = getChild (folder, entry.name);

    return match;
}

juce::File findFileAtAnyDepth (const juce::File& folder, const juce::String& fileName)
{
    std::set<fs::path> seen;
    return walk (folder, fileName, seen);
}
} // namespace Solvane::Folders
