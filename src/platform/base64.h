#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string ToBase64(std::string_view bytes);
/// White space is skipped. Gives nothing for any other text that is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace platform
