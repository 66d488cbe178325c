#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace platform {

/// The picture that the game draws. The window plays the part of a phone's display, and the picture is scaled to fill
/// it. Without a window the display is 1280 x 720 until told otherwise.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepSetting = -2;

    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static glm::ivec2 Size();
    static float Aspect();
    static float Dpi();

    /// Draws no more than `height` lines. The width always follows the display's shape, so that nothing is ever
    /// stretched, and the window keeps the size that the player gave it.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();
    /// The supported resolutions, smallest first.
    static std::vector<glm::ivec2> Resolutions();

    /// Whether a phone that is held upright turns the picture. A window never turns.
    static bool AutorotateToPortrait();
    static void SetAutorotateToPortrait(bool allowed);

    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    static glm::ivec2 DisplaySize();
    /// Called by the window whenever it changes, and by whoever stands in for one.
    static void SetDisplay(glm::ivec2 size, float dpi = 96);
    /// Returns to the state of a program that has just started.
    static void Reset();
};

}  // namespace platform
