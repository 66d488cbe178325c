#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whether the bytes start as gzip does.
bool IsGzip(std::string_view bytes);

enum class GzipLevel { Usual, Best };

std::string Gzip(std::string_view bytes, GzipLevel level = GzipLevel::Usual);

/// Throws when the data is damaged or cut short, or would unpack to more than `maxSize` bytes.
std::string Gunzip(std::string_view packed, size_t maxSize = 256 << 20);

}  // namespace platform
