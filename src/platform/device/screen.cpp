/*
 * Keeps the display's size and density and the picture's settings in one process-wide state, which
 * the static methods read and write. SetDisplay records the real size, SetResolution an optional
 * limit on lines, and Size combines the two on each call, so a change to either shows at once.
 */
#include "platform/device/screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

struct State {
    glm::ivec2 display{1280, 720};
    float dpi = 96;
    std::optional<int> maxLines;
    bool fullScreen = true;
    bool autorotateToPortrait = true;
    int sleepTimeout = Screen::SystemSleepSetting;
};

State state;

}  // namespace

glm::ivec2 Screen::Size()
{
    // The limit is compared again here because the display can shrink after SetResolution has
    // stored it.
    if (!state.maxLines || *state.maxLines >= state.display.y)
        return state.display;
    // A display of 1920 x 1080 limited to 720 lines gives a scale of 2/3, and so 1280 x 720.
    const double scale = static_cast<double>(*state.maxLines) / state.display.y;
    return {std::max(1, static_cast<int>(std::lround(state.display.x * scale))), *state.maxLines};
}

float Screen::Aspect()
{
    const glm::vec2 size = Size();
    return size.x / size.y;
}

float Screen::Dpi()
{
    return state.dpi;
}

void Screen::SetResolution(int /*width*/, int height, bool fullScreen)
{
    state.fullScreen = fullScreen;
    state.maxLines = height > 0 && height < state.display.y ? std::optional(height) : std::nullopt;
}

bool Screen::FullScreen()
{
    return state.fullScreen;
}

std::vector<glm::ivec2> Screen::Resolutions()
{
    return {state.display};
}

bool Screen::AutorotateToPortrait()
{
    return state.autorotateToPortrait;
}

void Screen::SetAutorotateToPortrait(bool allowed)
{
    state.autorotateToPortrait = allowed;
}

int Screen::SleepTimeout()
{
    return state.sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout)
{
    state.sleepTimeout = timeout;
}

glm::ivec2 Screen::DisplaySize()
{
    return state.display;
}

void Screen::SetDisplay(glm::ivec2 size, float dpi)
{
    // Size and Aspect divide by a height, so it must not become zero.
    state.display = {std::max(size.x, 1), std::max(size.y, 1)};
    state.dpi = dpi;
}

void Screen::Reset()
{
    state = {};
}

}  // namespace platform
