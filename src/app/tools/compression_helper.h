#pragma once

#include <filesystem>

namespace CompressionHelper {

/// Replaces a file by a gzip of it under another name. When that fails, the source stays.
bool Compress(const std::filesystem::path& srcFile, const std::filesystem::path& destFile);

}  // namespace CompressionHelper
