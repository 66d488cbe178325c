#pragma once

#include <filesystem>

namespace CompressionHelper {

/// Replaces a file by a gzip of it under another name. When that fails, the source stays.
/// A developer's aid that the game carries without calling it; what the game itself reads and writes compressed
/// goes through `platform/storage/gzip.h`.
bool Compress(const std::filesystem::path& srcFile, const std::filesystem::path& destFile);

}  // namespace CompressionHelper
