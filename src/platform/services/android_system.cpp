/*
 * Answers questions about the device from the settings, the screen and the host's file system.
 */
#include "platform/services/android_system.h"

#include "base/error.h"
#include "base/numbers.h"
#include "platform/device/screen.h"
#include "platform/storage/settings.h"

#include <sys/statvfs.h>

namespace platform::AndroidSystem {

int SdkLevel()
{
    return Settings::Get("device.sdk_level").AsInt();
}

StorageStatistics StorageOf(const std::filesystem::path& folder)
{
    // Blocks of one byte make the product of the two fields equal the configured number.
    if (const base::Json free = Settings::Get("device.free_bytes"); !free.IsNull())
        return {1, static_cast<std::uint64_t>(free.AsInt64())};
    struct statvfs statistics{};
    if (statvfs(folder.c_str(), &statistics) != 0)
        throw base::Error("cannot tell the free space in " + folder.string());
    // f_bavail counts in units of f_frsize and leaves out blocks reserved for privileged users.
    return {statistics.f_frsize, statistics.f_bavail};
}

std::string SecureId()
{
    return Settings::Get("device.secure_id").TextOr("");
}

DisplayMetrics Display()
{
    constexpr float DpiAtDensityOne = 160;
    const glm::ivec2 size = Screen::DisplaySize();
    const float dpi = Screen::Dpi();
    // At 320 dpi both densities are 2.
    return {size.x, size.y, base::RoundToInt(dpi), dpi, dpi, dpi / DpiAtDensityOne, dpi / DpiAtDensityOne};
}

}  // namespace platform::AndroidSystem
