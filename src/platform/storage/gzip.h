#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whether the bytes start as gzip does.
bool IsGzip(std::string_view bytes);

std::string Gzip(std::string_view bytes);

/// Throws when the data is damaged or cut short, or would unpack to more than `maxSize` bytes.
std::string Gunzip(std::string_view packed, size_t maxSize = 256 << 20);

}  // namespace platform
