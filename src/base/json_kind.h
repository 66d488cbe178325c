#pragma once

#include <cstdint>
#include <string_view>

namespace base {

enum class JsonKind : uint8_t { Null, Bool, Integer, Double, String, Array, Object };

/// For error messages: "a list", "a text".
std::string_view JsonKindName(JsonKind kind);

/// Documents that nest deeper are refused, so that walking one cannot overflow the stack.
inline constexpr int MaxJsonDepth = 128;

}  // namespace base
