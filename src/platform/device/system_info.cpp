/*
 * Gathers facts about the machine from the kernel, SDL, the gpu module and the environment. Each
 * call asks anew, and nothing is kept.
 */
#include "platform/device/system_info.h"

#include "platform/device/gpu.h"

#include <SDL.h>
#include <fmt/format.h>
#include <fstream>
#include <sys/utsname.h>

namespace platform {

namespace {

utsname Kernel()
{
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

}  // namespace

std::string SystemInfo::DeviceModel()
{
    // A missing or unreadable file leaves the string empty, which gives "PC".
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

std::string SystemInfo::OperatingSystem()
{
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string SystemInfo::ProcessorType()
{
    return fmt::format("{} ({} cores)", Kernel().machine, SDL_GetCPUCount());
}

std::string SystemInfo::GraphicsDeviceName()
{
    return gpu::IsAvailable() ? gpu::DeviceName() : "None";
}

int SystemInfo::MemoryMegabytes()
{
    return SDL_GetSystemRAM();
}

std::string SystemInfo::Locale()
{
    // The first variable that is set and not empty decides, in the order of precedence that POSIX
    // gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        // Cuts off the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE".
        const std::string name(value, std::strcspn(value, ".@"));
        return name == "C" || name == "POSIX" ? "en_US" : name;
    }
    return "en_US";
}

std::string SystemInfo::Country()
{
    const std::string locale = Locale();
    const size_t separator = locale.find('_');
    // In "fr_FR" the separator is at 2, which gives "FR"; a bare "fr" has none.
    return separator == locale.npos ? "" : locale.substr(separator + 1, 2);
}

}  // namespace platform
