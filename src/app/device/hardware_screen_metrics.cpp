/*
 * Takes the metrics from Android, or puts them together from the screen's resolutions and density
 * on other platforms.
 */
#include "app/device/hardware_screen_metrics.h"

#include "client/client_manager.h"
#include "platform/device/screen.h"

platform::AndroidSystem::DisplayMetrics HardwareScreenMetrics::Metrics()
{
    if (ClientManager::Platform() == "android")
        return platform::AndroidSystem::Display();

    using platform::Screen;
    const std::vector<glm::ivec2> resolutions = Screen::Resolutions();
    // Relies on the list ending with the largest; an empty list gives 0 by 0.
    const glm::ivec2 largest = resolutions.empty() ? glm::ivec2(0) : resolutions.back();
    // The fields not named here keep their defaults.
    return {.WidthPixels = largest.x, .HeightPixels = largest.y, .XDpi = Screen::Dpi(), .YDpi = Screen::Dpi()};
}
