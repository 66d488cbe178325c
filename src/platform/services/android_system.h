#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// What Android says about the device. On the desktop the settings under "device" and the machine itself answer.
namespace platform::AndroidSystem {

struct StorageStatistics {
    std::uint64_t BlockSize = 0;
    std::uint64_t AvailableBlocks = 0;
};

struct DisplayMetrics {
    int WidthPixels = 0;
    int HeightPixels = 0;
    int DensityDpi = 0;
    float XDpi = 0;
    float YDpi = 0;
    float Density = 0;
    float ScaledDensity = 0;
};

int SdkLevel();
/// Throws when the folder's file system cannot be asked.
StorageStatistics StorageOf(const std::filesystem::path& folder);
/// Empty when the device has none.
std::string SecureId();
DisplayMetrics Display();

}  // namespace platform::AndroidSystem
