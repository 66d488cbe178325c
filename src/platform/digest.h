#pragma once

#include <string>
#include <string_view>

namespace platform {

/// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string HmacMd5Hex(std::string_view key, std::string_view message);
/// 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// Bytes from the system's secure generator.
std::string RandomBytes(size_t count);

}  // namespace platform
