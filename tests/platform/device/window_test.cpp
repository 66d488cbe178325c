/*
 * Checks how the window turns SDL events into the game's input events. Small helpers build the SDL
 * events, the fixture pushes them onto SDL's queue and polls an offscreen window, and matchers
 * compare what comes out. Mouse and touch positions arrive measured from the top left and leave in
 * screen pixels measured from the bottom left. SDL's queue and the screen are shared by the whole
 * process, so the fixture drains the one before a test and resets the other after it.
 */
#include "platform/device/window.h"

#include "platform/device/screen.h"
#include "tests/support/drawing_test.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using Kind = InputEvent::Kind;

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event event{.type = type};
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Wheel(float steps, int x, int y)
{
    SDL_Event event{.type = SDL_MOUSEWHEEL};
    // SDL gives the steps twice, as a fraction and as a whole number: 1.5 steps leave 1 in y.
    event.wheel.preciseY = steps;
    event.wheel.y = static_cast<Sint32>(steps);
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    return event;
}

// SDL gives a finger's x and y as fractions of the window from 0 to 1, not in points as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event event{.type = type};
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyPress(SDL_Keycode key, bool repeat = false)
{
    SDL_Event event{.type = SDL_KEYDOWN};
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event WindowChange(Uint8 change)
{
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = change;
    return event;
}

/// A window loads the graphics driver, whose leaks the checker cannot name once it is unloaded.
struct DriverLeaksExcused {
    // This has to be a base class of the fixture, since bases are constructed before members and
    // the window is a member.
    DriverLeaksExcused() { DrawingTest::ExcuseDriverLeaks(); }
};

/// Feeds the window what the system would send it, and reads what the game is told.
class WindowTest : public testing::Test, private DriverLeaksExcused {
protected:
    WindowTest()
        : _window(Window::Mode::Offscreen, "", {200, 100})
    {
        // Takes away the events that opening the window has queued, which would otherwise turn up
        // in the first Send.
        _window.PollEvents();
    }

    ~WindowTest() override { Screen::Reset(); }

    std::vector<InputEvent> Send(std::initializer_list<SDL_Event> events)
    {
        // SDL_PushEvent wants a pointer to a mutable event, and the list's elements are const,
        // hence the copy. SDL copies the event in turn, so it need not outlive the loop.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        return _window.PollEvents();
    }

    Window _window;
};

MATCHER_P4(IsPointer, type, x, y, finger, "")
{
    // The positions are scaled as floats, so they are compared with a tolerance.
    return arg.Type == type && std::abs(arg.Position.x - x) < 0.01f && std::abs(arg.Position.y - y) < 0.01f
        && arg.Finger == finger;
}

MATCHER_P2(IsKey, type, code, "")
{
    return arg.Type == type && arg.Code == code;
}

// Without a display the screen is 1280 x 720, and this window of 200 x 100 points stands for all of it.
TEST_F(WindowTest, TheMouseIsFingerZeroCountedFromTheBottomLeftOfTheScreen)
{
    // A point counts at its middle and is 6.4 x 7.2 pixels large: (0, 0) becomes 0.5 * 6.4 = 3.2
    // and 720 - 0.5 * 7.2 = 716.4. The right button yields no event.
    EXPECT_THAT(Send({Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT),
                    Mouse(SDL_MOUSEBUTTONUP, 199, 99)}),
        testing::ElementsAre(
            IsPointer(Kind::PointerDown, 3.2f, 716.4f, 0), IsPointer(Kind::PointerUp, 1276.8f, 3.6f, 0)));

    // The pointer is at 100.5 * 6.4 = 643.2 and 720 - 25.5 * 7.2 = 536.4, and the half step must
    // survive.
    const std::vector<InputEvent> wheel = Send({Wheel(1.5f, 100, 25)});
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_THAT(wheel[0], IsPointer(Kind::Wheel, 643.2f, 536.4f, 0));
    EXPECT_EQ(wheel[0].WheelSteps, 1.5f);
}

TEST_F(WindowTest, FingersAreNumberedInTheOrderInWhichTheyCameDownAndFreeTheirNumberAtTheEnd)
{
    // Finger 77 gets number 0 and finger 5 number 1. Once 77 is lifted, finger 9 takes the free 0,
    // while 5 keeps its 1. Fractions scale without the mouse's half point: 0.25 from the top is
    // 720 - 180 = 540.
    EXPECT_THAT(Send({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 5, 0, 1),
                    Finger(SDL_FINGERMOTION, 5, 0.25f, 1), Finger(SDL_FINGERUP, 77, 0.5f, 0.25f),
                    Finger(SDL_FINGERDOWN, 9, 1, 0)}),
        testing::ElementsAre(IsPointer(Kind::PointerDown, 640, 540, 0), IsPointer(Kind::PointerDown, 0, 0, 1),
            IsPointer(Kind::PointerMove, 320, 0, 1), IsPointer(Kind::PointerUp, 640, 540, 0),
            IsPointer(Kind::PointerDown, 1280, 720, 0)));
}

TEST_F(WindowTest, EscapeAndThePhonesBackKeyAreOneKeyThatDoesNotRepeat)
{
    // The held Escape is dropped but the held Backspace comes through, and F5 yields nothing.
    EXPECT_THAT(Send({KeyPress(SDLK_ESCAPE), KeyPress(SDLK_ESCAPE, true), KeyPress(SDLK_AC_BACK),
                    KeyPress(SDLK_BACKSPACE, true), KeyPress(SDLK_F5)}),
        testing::ElementsAre(IsKey(Kind::KeyDown, Key::Escape), IsKey(Kind::KeyDown, Key::Escape),
            IsKey(Kind::KeyDown, Key::Backspace)));
}

TEST_F(WindowTest, MinimisingAndLosingFocusAreToldApart)
{
    // The four changes keep their order, and moving the window adds no event.
    const std::vector<InputEvent> events = Send({WindowChange(SDL_WINDOWEVENT_FOCUS_LOST),
        WindowChange(SDL_WINDOWEVENT_MINIMIZED), WindowChange(SDL_WINDOWEVENT_RESTORED),
        WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED), WindowChange(SDL_WINDOWEVENT_MOVED)});
    std::vector<Kind> kinds;
    for (const InputEvent& event : events)
        kinds.push_back(event.Type);
    EXPECT_THAT(kinds, testing::ElementsAre(Kind::FocusLost, Kind::Minimized, Kind::Restored, Kind::FocusGained));
}

}  // namespace
}  // namespace platform
