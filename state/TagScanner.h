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
    /** Tarv's own state is two elements deep, with two attributes to an element. JUCE's time goes with the square of
        the attributes.
    */
    static constexpr size_t maximumDepth = 64, maximumAttributes = 256;

    /** The tags of the document's root element and all within it, or nothing if the document is refused. */
    static std::optional<std::string> extractTags (std::string_view document);

private:
    explicit TagScanner (std::string_view document) : rest (document) {}

    // Each of these consumes what it names, and returns false if that isn't there or isn't well-formed.
    bool skipToNextTag();
    bool readOpeningTag();
    bool readClosingTag();
    bool readAttributeValue();
    bool readReference();
    bool read (std::string_view expected);
    bool skipPast (std::string_view terminator);

    std::string_view readName();
    std::string_view readAnyOf (std::string_view characters);

    std::string_view rest;
    std::vector<std::string_view> openElements;
};
} // namespace Solvane
