#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Solvane
{
/** Stands between a stranger's XML and JUCE's parser, which recurses without limit, reads the files that a document
    type declaration names, accepts text that was cut off, and can loop forever on a processing instruction.

    Rather than predict what the parser would make of a text, the scanner hands it only tags that it has checked.
    The comments and character data that it drops have no place in a state tree anyway.
*/
class TagScanner
{
public:
    /** How many elements and attributes a document may have in all, and how many characters each name or value. Tarv's
        own state has twelve of them, and its longest value is the name of a file.
    */
    static constexpr size_t maximumItems = 256, maximumLength = 256;

    /** The tags of the document's root element and all within it, or nothing if the document is refused. */
    static std::optional<std::string> extractTags (std::string_view document);

private:
    explicit TagScanner (std::string_view document) : rest (document) {}

    // Each of these consumes what it names, and returns false if that isn't there or isn't well-formed.
    bool skipToNextTag();
    bool readOpeningTag();
    bool readClosingTag();
    bool readAttributeValue();
    bool readCharacter();
    bool readReference();
    bool read (std::string_view expected);
    bool skipPast (std::string_view terminator);

    /** Counts an element or an attribute, and returns false if it has no name or is out of bounds. */
    bool admitItem (std::string_view name);

    std::string_view readName();
    std::string_view readAnyOf (std::string_view characters);

    std::string_view rest;
    std::vector<std::string_view> openElements;
    size_t numItems = 0;
};
} // namespace Solvane
