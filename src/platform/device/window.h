#pragma once

#include "platform/device/input_event.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace platform {

/// Says in one line, fit to show to the player, why no window could be opened.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window with its OpenGL ES 3 context. At most one exists at a time; while it does, `gpu` is available.
class Window {
public:
    enum class Mode {
        Visible,
        /// Needs no display, and leaves the size of the `Screen` alone.
        Offscreen,
    };

    /// Throws `WindowError`.
    Window(Mode mode, const std::string& title, glm::ivec2 size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes what has happened since the last call, and brings the `Screen` up to date.
    std::vector<InputEvent> PollEvents();
    /// Shows what has been drawn.
    void Present();

private:
    void Open(const std::string& title, glm::ivec2 size);
    void Close();
    void SyncScreen();
    std::optional<InputEvent> Translate(const SDL_Event& event);
    InputEvent TranslateMouse(InputEvent::Kind kind, int x, int y) const;
    InputEvent TranslateTouch(InputEvent::Kind kind, const SDL_Event& event);

    Mode _mode;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    /// The system's id of each finger that is down, by finger number.
    std::vector<std::optional<std::int64_t>> _fingers;
};

}  // namespace platform
