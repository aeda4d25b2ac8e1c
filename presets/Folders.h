#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** Reads folders in JUCE's place. Its listing overflows the heap on a name that isn't UTF-8, and its search takes a
    name as a pattern, minds its case on Linux, matches short names on Windows and follows links in circles.
*/
namespace Solvane::Folders
{
struct Entry
{
    juce::String name;
    bool isFolder;
};

/** In the file system's order, without the names that JUCE can't hold. Empty if the folder can't be read. */
std::vector<Entry> list (const juce::File& folder);

/** Unlike juce::File::getChildFile, never takes a name that starts with "~" for someone's home folder. */
juce::File getChild (const juce::File& folder, const juce::String& name);

/** The file of that name in the folder, or failing that one whose name differs only in case, or File(). */
juce::File findFile (const juce::File& folder, const juce::String& fileName);

/** The same from the first folder that has one, walking each sub-folder where it is met. */
juce::File findFileAtAnyDepth (const juce::File& folder, const juce::String& fileName);
} // namespace Solvane::Folders
