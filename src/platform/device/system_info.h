#pragma once

#include <string>

namespace platform {

/// What the machine says about itself, for telemetry and for the choice of a graphics profile.
class SystemInfo {
public:
    static std::string DeviceModel();
    static std::string OperatingSystem();
    static std::string ProcessorType();
    /// "None" without a window.
    static std::string GraphicsDeviceName();
    static int MemoryMegabytes();
    /// Such as "fr_FR"; "en_US" when the device names none.
    static std::string Locale();
    /// The locale's "FR"; empty when it has no country.
    static std::string Country();
};

}  // namespace platform
