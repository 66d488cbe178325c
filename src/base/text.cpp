/*
 * Splits, trims, replaces, folds case and hex-encodes byte strings, returning new strings and
 * leaving the input untouched. The splitting functions share one loop, SplitAt, and differ only in
 * the search they pass it. Replace is built on Split and Join, and the case-insensitive
 * comparisons fold ASCII letters only, so bytes of multi-byte UTF-8 characters must match exactly.
 */
#include "base/text.h"

#include <algorithm>

namespace base {
namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template<class FindSeparator>
std::vector<std::string> SplitAt(std::string_view text, size_t separatorSize, EmptyParts empty, FindSeparator find)
{
    std::vector<std::string> parts;
    while (true) {
        // `find` gives npos when no separator is left; substr then takes the whole rest, which
        // becomes the last part.
        const size_t end = find(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        if (end == text.npos)
            return parts;
        text.remove_prefix(end + separatorSize);
    }
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty)
{
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty)
{
    // An empty separator would be found at 0 forever without advancing, so it counts as not found.
    return SplitAt(text, separator.size(), empty,
        [separator](std::string_view rest) { return separator.empty() ? rest.npos : rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty)
{
    return SplitAt(text, 1, empty, [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Trim(std::string_view text, std::string_view characters)
{
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    // When every character is trimmed the search gives npos, and substr would throw; capped at
    // size() it yields an empty string.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    const size_t last = text.find_last_not_of(characters);
    return last == text.npos ? "" : std::string(text.substr(0, last + 1));
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(WhiteSpace) == text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // Empty parts must be kept: "a,b," splits into "a", "b" and "", so joining restores the final
    // separator as `to`.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = Lower(c);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = Upper(c);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    return Contains(ToLower(text), ToLower(part));
}

std::string ToHex(std::string_view bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    // Unsigned, since a negative char would give an index outside `digits`; 0xAF becomes "af".
    for (const unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

}  // namespace base
