/*
 * Converts between UTF-8 bytes and code points. Reading rests on `TryNext`, which accepts or
 * rejects one sequence: `Next` answers a rejection with `Replacement` and a step of one byte,
 * while `FindInvalid` stops at it. Writing goes through `Append`. `Substring` and the case changes
 * decode the whole text, work on code points and encode again, so malformed bytes come back as
 * `Replacement`.
 */
#include "base/utf8.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>
#include <optional>

namespace base::utf8 {
namespace {

bool IsCharacter(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int EncodedSize(char32_t code)
{
    return 1 + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

/// Moves `offset` only when it succeeds.
std::optional<char32_t> TryNext(std::string_view text, size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text.at(offset));
    // The leading one bits give the length: none for ASCII, two to four for a lead byte. Exactly
    // one marks a continuation byte, which cannot start a sequence.
    const int size = std::countl_one(lead);
    if (size == 0) {
        ++offset;
        return lead;
    }
    if (size == 1 || size > 4 || offset + size > text.size())
        return std::nullopt;

    // For 0xE2 0x82 0xAC the size is 3 and the mask 0x0F, which leaves 2; the other two bytes then
    // make it 0x82 and 0x20AC.
    char32_t code = lead & (0x7F >> size);
    for (const unsigned char byte : text.substr(offset + 1, size - 1)) {
        if (std::countl_one(byte) != 1)
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // Overlong forms fail here: 0xC0 0x80 decodes to 0, which needs one byte, not two.
    if (!IsCharacter(code) || EncodedSize(code) != size)
        return std::nullopt;
    offset += size;
    return code;
}

/// Uses the C library's language-neutral tables, whatever the process's own locale is.
std::string ChangeCase(std::string_view text, wint_t (*change)(wint_t, locale_t))
{
    static const locale_t neutral = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string characters = Decode(text);
    for (char32_t& character : characters)
        character = change(character, neutral);
    return Encode(characters);
}

}  // namespace

char32_t Next(std::string_view text, size_t& offset)
{
    if (const auto code = TryNext(text, offset))
        return *code;
    // One byte only, so that a good character right behind a broken lead byte is still read.
    ++offset;
    return Replacement;
}

void Append(std::string& text, char32_t character)
{
    if (!IsCharacter(character))
        character = Replacement;
    const int size = EncodedSize(character);
    // For 3 bytes the shift gives 0x1FE0, of which the cast keeps the low byte 0xE0.
    const unsigned leadMark = size == 1 ? 0 : 0xFF00u >> size;
    text += static_cast<char>(leadMark | character >> 6 * (size - 1));
    for (int shift = 6 * (size - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();)
        characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

size_t FindInvalid(std::string_view text)
{
    for (size_t offset = 0; offset < text.size();) {
        if (!TryNext(text, offset))
            return offset;
    }
    return text.npos;
}

int Length(std::string_view text)
{
    return static_cast<int>(Decode(text).size());
}

std::string Substring(std::string_view text, int start, int count)
{
    const std::u32string characters = Decode(text);
    // Clamping keeps `substr` from throwing. A negative start counts as 0 without shortening the
    // count: -2 and 3 give the first three characters.
    return Encode(characters.substr(std::clamp(start, 0, static_cast<int>(characters.size())), std::max(count, 0)));
}

std::string ToUpper(std::string_view text)
{
    return ChangeCase(text, towupper_l);
}
std::string ToLower(std::string_view text)
{
    return ChangeCase(text, towlower_l);
}

}  // namespace base::utf8
