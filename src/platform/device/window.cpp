/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into the game's
 * InputEvents. The constructor starts video, then creates the window and its context; the
 * destructor takes them down in reverse. PollEvents drains SDL's queue through Translate, which
 * hands mouse, touch, keyboard and window events to helpers, and then SyncScreen passes the
 * window's size to Screen. Pointer positions are in turn scaled by the size that Screen reports.
 * Offscreen mode skips the syncing.
 */
#include "platform/device/window.h"

#include "platform/device/gpu.h"
#include "platform/device/screen.h"

#include <SDL.h>
#include <algorithm>
#include <fmt/format.h>
#include <string_view>

namespace platform {

namespace {

using Kind = InputEvent::Kind;

constexpr glm::ivec2 SmallestWindow{480, 320};
constexpr float StandardDpi = 96;

[[noreturn]] void Fail(std::string_view what)
{
    // Reads SDL's error at once, before the cleanup in Close makes further SDL calls.
    throw WindowError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL falls back to a driver that shows nothing when it finds no display.
bool FellBackToInvisibleDriver()
{
    // A driver that the environment asks for by name is not a fallback, so SDL_VIDEODRIVER=dummy
    // is accepted even for a Visible window.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked);
}

void StartVideo(Window::Mode mode)
{
    // Otherwise SDL would also report touches as mouse events, and the game would get them twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Wayland cannot be there, and trying it would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
#endif
    if (mode == Window::Mode::Offscreen) {
        // Only the override priority beats an SDL_VIDEODRIVER that is set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then leaves SIGINT and SIGTERM alone instead of turning them into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("no display is available");
    if (mode == Window::Mode::Visible && FellBackToInvisibleDriver())
        throw WindowError("no display is available (set DISPLAY or WAYLAND_DISPLAY, or use zanth-drive)");
}

Key TranslateKey(SDL_Keycode code)
{
    static constexpr std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},
        {SDLK_SPACE, Key::Space},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
    };
    // Needs Digit0 to Digit9 to be consecutive in Key: SDLK_7 becomes Digit0 + 7.
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
    const auto* found = std::ranges::find(keys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(keys) ? Key::None : found->second;
}

InputEvent Paste()
{
    // SDL allocates this text, and the caller has to release it with SDL_free.
    char* text = SDL_GetClipboardText();
    InputEvent event{.Type = Kind::Text, .Text = text};
    SDL_free(text);
    return event;
}

std::optional<InputEvent> TranslateKeyboard(const SDL_KeyboardEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    // The release of V gives no event, since TranslateKey does not know that key. A held Ctrl+V
    // pastes again at each repeat.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        return Paste();
    const Key key = TranslateKey(event.keysym.sym);
    // Holding the back key must not close one window after another.
    if (key == Key::None || (key == Key::Escape && event.repeat))
        return std::nullopt;
    return InputEvent{.Type = down ? Kind::KeyDown : Kind::KeyUp, .Code = key};
}

std::optional<InputEvent> TranslateWindowChange(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return InputEvent{.Type = Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return InputEvent{.Type = Kind::FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED:
        return InputEvent{.Type = Kind::Minimized};
    // A minimized window can come back maximized, so both mean that it is shown again.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return InputEvent{.Type = Kind::Restored};
    default:
        // Resizes need no event, because SyncScreen reads the size at each poll of a Visible
        // window.
        return std::nullopt;
    }
}

/// From fractions of the window, counted from the top, to screen pixels, counted from the bottom.
glm::vec2 ToScreen(float x, float y)
{
    // The picture can have fewer pixels than the window when its lines are limited. On a picture
    // of 640 x 360, (0.25, 0.25) becomes (160, 270).
    return glm::vec2(x, 1 - y) * glm::vec2(Screen::Size());
}

}  // namespace

Window::Window(Mode mode, const std::string& title, glm::ivec2 size)
    : _mode(mode)
{
    try {
        StartVideo(mode);
        Open(title, size);
    } catch (const WindowError&) {
        // A constructor that throws gets no destructor call, so what was already opened is closed
        // here. Close copes with a missing window or context.
        Close();
        throw;
    }
}

Window::~Window()
{
    // gpu is told while the context still exists.
    gpu::OnContextLost();
    Close();
}

void Window::Open(const std::string& title, glm::ivec2 size)
{
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        Fail("OpenGL ES 3 is not available");
    gpu::OnContextCreated();
    if (_mode == Mode::Offscreen)
        return;
    // The minimum never exceeds the size asked for: 400 x 600 gives a minimum of 400 x 320.
    SDL_SetWindowMinimumSize(_window, std::min(SmallestWindow.x, size.x), std::min(SmallestWindow.y, size.y));
    SDL_GL_SetSwapInterval(1);
    SyncScreen();
}

void Window::Close()
{
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Otherwise the offscreen override would outlast this window and decide the driver of the next
    // one too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

std::vector<InputEvent> Window::PollEvents()
{
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event))
            events.push_back(std::move(*translated));
    }
    // Runs once the queue is empty, so all positions of one poll are based on the same Screen
    // size.
    if (_mode == Mode::Visible)
        SyncScreen();
    return events;
}

void Window::Present()
{
    SDL_GL_SwapWindow(_window);
}

void Window::SyncScreen()
{
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    // On a high-density display there are more pixels than points: 1440 pixels over 720 points
    // give 192 dpi. The max avoids a division by zero.
    Screen::SetDisplay(pixels, StandardDpi * static_cast<float>(pixels.y) / static_cast<float>(std::max(points.y, 1)));
    // Checked at each sync, so a new SleepTimeout takes effect at the next poll. Timeouts other
    // than NeverSleep leave the choice to the system.
    if (Screen::SleepTimeout() == Screen::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return TranslateMouse(
            event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        return TranslateMouse(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
        InputEvent wheel = TranslateMouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
        // preciseY keeps the fractions of a step that touchpads and fine wheels report.
        wheel.WheelSteps = event.wheel.preciseY;
        return wheel;
    }
    case SDL_FINGERDOWN:
        return TranslateTouch(Kind::PointerDown, event);
    case SDL_FINGERMOTION:
        return TranslateTouch(Kind::PointerMove, event);
    case SDL_FINGERUP:
        return TranslateTouch(Kind::PointerUp, event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return TranslateKeyboard(event.key);
    case SDL_TEXTINPUT:
        return InputEvent{.Type = Kind::Text, .Text = event.text.text};
    case SDL_WINDOWEVENT:
        return TranslateWindowChange(event.window);
    case SDL_QUIT:
        return InputEvent{.Type = Kind::Quit};
    default:
        return std::nullopt;
    }
}

InputEvent Window::TranslateMouse(Kind kind, int x, int y) const
{
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // Mouse positions and the window size are both in points. The half aims at the middle of a
    // point: x = 0 in a width of 640 gives 0.5 / 640, not the very edge.
    const glm::vec2 fraction = (glm::vec2(x, y) + 0.5f) / glm::vec2(size);
    return {.Type = kind, .Position = ToScreen(fraction.x, fraction.y)};
}

InputEvent Window::TranslateTouch(Kind kind, const SDL_Event& event)
{
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    // A finger keeps its number while it is down, and a new one takes the lowest free number: if 0
    // and 1 are down and 0 lifts, the next touch is 0 again. PointerUp empties the slot but still
    // reports its number.
    auto slot = std::ranges::find(_fingers, id);
    if (slot == _fingers.end())
        slot = std::ranges::find(_fingers, std::optional<std::int64_t>());
    if (slot == _fingers.end())
        slot = _fingers.emplace(_fingers.end());
    *slot = kind == Kind::PointerUp ? std::nullopt : id;
    return {.Type = kind,
        .Position = ToScreen(event.tfinger.x, event.tfinger.y),
        .Finger = static_cast<int>(slot - _fingers.begin())};
}

}  // namespace platform
