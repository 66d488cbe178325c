#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace platform {

/// The keys that the game tells apart. Escape doubles as a phone's back key.
enum class Key {
    None,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

/// One thing that the player or the system did to the window.
struct InputEvent {
    enum class Kind {
        PointerDown,
        /// Also sent while the mouse hovers with no button held.
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        FocusGained,
        FocusLost,
        Minimized,
        Restored,
        Quit,
    };

    Kind Type = Kind::PointerMove;
    /// In screen pixels from the bottom-left corner.
    glm::vec2 Position{};
    /// Fingers count from 0 in the order in which they came down; the mouse is finger 0.
    int Finger = 0;
    /// Notches; positive away from the player.
    float WheelSteps = 0;
    Key Code = Key::None;
    /// Typed or pasted characters, in UTF-8.
    std::string Text{};
};

}  // namespace platform
