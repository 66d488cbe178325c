#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// What the fuzz targets share. Each target defines `LLVMFuzzerTestOneInput`; this file's source defines
// `LLVMFuzzerInitialize`, which quiets the log and calls the target's `SetUpFuzzing` once.

namespace fuzz {

/// Runs once, before the first input.
void SetUpFuzzing();

inline std::string_view Text(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// The input cut at each newline, which lets one input hold several messages.
std::vector<std::string_view> Lines(std::string_view text);

/// Stops the program, so that the fuzzer keeps the input, when a property that must hold does not.
void Require(bool holds, std::string_view what);

}  // namespace fuzz
