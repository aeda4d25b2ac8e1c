/*
 * Goes through an XML text once, from front to back, and copies out its tags, giving up at the
 * first thing it doesn't accept. The readers take what they recognise off the front of `rest`, so
 * the text of a tag is what lies between two positions of it. Names of open elements wait on a
 * stack until their closing tags match them, and the scan ends when a tag leaves that stack empty.
 * Those names are views into the document, which must outlive the scan, while the result is a
 * string of its own.
 */
#include "state/TagScanner.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace Solvane
{
namespace
{
    constexpr std::string_view whitespace = " \t\r\n";

    // ASCII only: which other letters the parser takes depends on the host's locale.
    constexpr std::string_view nameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_:0123456789-.";
    // This relies on the order above: letters, "_" and ":" stand before the digits, and what may
    // not begin a name comes from "0" onwards.
    constexpr auto nameStartCharacters = nameCharacters.substr (0, nameCharacters.find ('0'));
} // namespace

std::optional<std::string> TagScanner::extractTags (std::string_view document)
{
    TagScanner scanner (document);
    std::string tags;

    // The stack is also empty before the root, so it is tested only after a tag. A root like
    // "<a/>" never enters it and ends the loop at once.
    do
    {
        if (! scanner.skipToNextTag())
            return {};

        const auto start = scanner.rest;

        if (! (start.starts_with ("</") ? scanner.readClosingTag() : scanner.readOpeningTag()))
            return {};

        // In "<a>x</a>", 8 characters remain before the first tag and 5 after it, so the first 3,
        // "<a>", are kept.
        tags += start.substr (0, start.size() - scanner.rest.size());
    } while (! scanner.openElements.empty());

    return tags;
}

bool TagScanner::skipToNextTag()
{
    const auto isInsideRoot = ! openElements.empty();

    for (auto isTerminated = true; isTerminated;)
    {
        // Character data is dropped inside the root. Before the root only white space is passed
        // over, so "x<a/>" reaches the last branch and is refused.
        if (isInsideRoot)
            rest.remove_prefix (std::min (rest.find ('<'), rest.size()));
        else
            readAnyOf (whitespace);

        if (read ("<!--"))
            isTerminated = skipPast ("-->");
        else if (read ("<?"))
            isTerminated = skipPast ("?>");
        else if (isInsideRoot && read ("<![CDATA["))
            isTerminated = skipPast ("]]>");
        else
            return rest.starts_with ('<');
    }

    return false;
}

bool TagScanner::readOpeningTag()
{
    read ("<");

    // This is also where "<!DOCTYPE" is refused, as no name starts with "!".
    const auto name = readName();

    if (! admitItem (name))
        return false;

    for (std::set<std::string_view> attributes;;)
    {
        readAnyOf (whitespace);

        if (read ("/>"))
            return true;

        if (read (">"))
        {
            openElements.push_back (name);
            return true;
        }

        const auto attribute = readName();

        // A repeated attribute fails at the insertion, before its value is read.
        if (! admitItem (attribute) || ! attributes.insert (attribute).second || ! readAttributeValue())
            return false;
    }
}

bool TagScanner::readClosingTag()
{
    read ("</");

    // A document may begin with a closing tag, and back() is undefined on an empty stack.
    if (openElements.empty() || readName() != openElements.back())
        return false;

    openElements.pop_back();
    readAnyOf (whitespace);
    return read (">");
}

bool TagScanner::readAttributeValue()
{
    readAnyOf (whitespace);

    if (! read ("="))
        return false;

    readAnyOf (whitespace);
    // Anything but a single quote is taken to need a double one, so an unquoted value fails at the
    // next read.
    const auto* quote = rest.starts_with ('\'') ? "'" : "\"";

    if (! read (quote))
        return false;

    // The quote is tried first, so a value of exactly 256 characters passes. A reference such as
    // "&amp;" counts as one.
    for (size_t length = 0; ! read (quote); ++length)
        if (length == maximumLength || ! readCharacter())
            return false;

    return true;
}

bool TagScanner::readCharacter()
{
    if (rest.empty() || rest.starts_with ('<'))
        return false;

    if (rest.starts_with ('&'))
        return readReference();

    const auto isContinuation = [] (char byte) { return (byte & 0xc0) == 0x80; };
    // The first byte is taken whatever it is, and the continuation bytes after it belong to the
    // same character: "é", the bytes C3 A9, counts once. The check for an empty rest above keeps
    // begin() + 1 within the text.
    rest = { std::find_if_not (rest.begin() + 1, rest.end(), isContinuation), rest.end() };
    return true;
}

bool TagScanner::readReference()
{
    for (const auto* predefined : { "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" })
        if (read (predefined))
            return true;

    if (! read ("&#"))
        return false;

    const auto isHex = read ("x");
    const auto digits = readAnyOf (isHex ? "0123456789abcdefABCDEF" : "0123456789");
    unsigned int character = 0;
    // The result needs no check of its own. Without digits, or with a number too large for the
    // type, the character stays zero and is refused below.
    std::from_chars (digits.data(), digits.data() + digits.size(), character, isHex ? 16 : 10);

    // Beyond Unicode, as JUCE makes such numbers of bytes that aren't UTF-8, and writes them out again.
    constexpr unsigned int largest = 0x3fffff;

    // The parser loses its place in a longer number, even one that is only padded with zeros.
    return digits.size() <= 8 && character > 0 && character <= largest && read (";");
}

bool TagScanner::read (std::string_view expected)
{
    if (! rest.starts_with (expected))
        return false;

    rest.remove_prefix (expected.size());
    return true;
}

bool TagScanner::skipPast (std::string_view terminator)
{
    // Without a terminator find returns npos, so the minimum empties the rest and the read fails.
    rest.remove_prefix (std::min (rest.find (terminator), rest.size()));
    return read (terminator);
}

bool TagScanner::admitItem (std::string_view name)
{
    // The counter runs over the whole document: the 256th item is admitted and the 257th refused.
    return ! name.empty() && name.size() <= maximumLength && ++numItems <= maximumItems;
}

std::string_view TagScanner::readName()
{
    // At the end of the text the one-character view is empty, so this is false without reading
    // beyond it. The empty name then fails in admitItem or against the open element.
    const auto startsName = rest.substr (0, 1).find_first_of (nameStartCharacters) == 0;
    return startsName ? readAnyOf (nameCharacters) : std::string_view();
}

std::string_view TagScanner::readAnyOf (std::string_view characters)
{
    const auto run = rest.substr (0, rest.find_first_not_of (characters));
    rest.remove_prefix (run.size());
    return run;
}
} // namespace Solvane
