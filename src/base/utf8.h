#pragma once

#include <string>
#include <string_view>

/// All text is UTF-8. These routines count in characters (code points); a malformed byte reads as `Replacement`.
namespace base::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Reads the character at the byte `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The byte offset of the first malformed sequence, or `npos`.
size_t FindInvalid(std::string_view text);
inline bool IsValid(std::string_view text)
{
    return FindInvalid(text) == text.npos;
}

int Length(std::string_view text);
/// At most `count` characters from the character `start` on.
std::string Substring(std::string_view text, int start, int count);

/// For text that the player reads: also changes the letters outside ASCII.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace base::utf8
