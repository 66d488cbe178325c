#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text routines that know no locale. Letter case and white space are those of ASCII; see base/utf8.h for the rest.
namespace base {

enum class EmptyParts { Keep, Skip };

/// With `Keep`, n separators give n + 1 parts, so the empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
/// Splits at each of the characters.
std::vector<std::string> SplitAny(
    std::string_view text, std::string_view separators, EmptyParts empty = EmptyParts::Keep);

template<class Range>
std::string Join(const Range& parts, std::string_view separator)
{
    std::string joined;
    std::string_view before;
    for (const auto& part : parts) {
        joined.append(before).append(part);
        before = separator;
    }
    return joined;
}

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// Replaces every occurrence. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

constexpr bool StartsWith(std::string_view text, std::string_view start)
{
    return text.starts_with(start);
}
constexpr bool EndsWith(std::string_view text, std::string_view end)
{
    return text.ends_with(end);
}
constexpr bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}
constexpr bool Contains(std::string_view text, char character)
{
    return text.find(character) != text.npos;
}

/// Two lowercase digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace base
