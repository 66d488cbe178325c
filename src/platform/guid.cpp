/*
 * Makes and checks ids as lowercase text, so that equal ids are equal strings.
 */
#include "platform/guid.h"

#include "base/text.h"
#include "platform/digest.h"

#include <algorithm>

namespace platform {

Guid Guid::New()
{
    // These bits mark it as a random id: version 4 of RFC 4122.
    std::string bytes = RandomBytes(16);
    // The first digit of byte 6 becomes 4, as 0xAB turns into 0x4B. That of byte 8 becomes 8, 9, a
    // or b.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);

    Guid guid;
    guid._text = base::ToHex(bytes);
    // These are positions in the finished text, so the insertions must run in ascending order.
    for (const size_t hyphen : {8, 13, 18, 23})
        guid._text.insert(hyphen, "-");
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    Guid guid;
    guid._text = base::ToLower(text);
    const auto fits
        = [](char given, char shape) { return base::Contains(shape == '-' ? "-" : "0123456789abcdef", given); };
    // The default id serves as the pattern, and equal also rejects text of another length.
    return std::ranges::equal(guid._text, Guid()._text, fits) ? std::optional(guid) : std::nullopt;
}

}  // namespace platform
