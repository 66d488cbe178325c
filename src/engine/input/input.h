#pragma once

#include "base/list.h"
#include "engine/scene/math.h"
#include "platform/device/input_event.h"

namespace engine {

using platform::Key;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger during one frame. Positions are screen pixels from the bottom-left corner.
struct Touch {
    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }

    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    /// How far it moved since the last frame, and in how many seconds.
    Vec2 Delta;
    float DeltaTime = 0;
};

}  // namespace engine

/// What the player does in this frame. The mouse and finger 0 are the same thing, whichever way one asks.
namespace engine::Input {

/// Queues an event for the coming frames: however quick a tap was, it begins in one frame and ends in a later one.
/// Pausing, resuming and quitting take effect inside this call.
void Post(platform::InputEvent event);
/// Whether posted events still wait for a frame.
bool HasPendingEvents();

/// In the order in which they came down. A touch is listed for the last time in the frame in which it ends.
const List<Touch>& Touches();
int TouchCount();
/// Without touch support there are no touches, and only the mouse is reported.
bool IsTouchSupported();
void SetTouchSupported(bool supported);

Vec2 MousePosition();
bool IsMouseHeld();
bool WasMousePressed();
bool WasMouseReleased();
/// The notches turned in this frame; positive away from the player, which stands for fingers moving apart.
float WheelSteps();

/// `Key::Escape` is the back key.
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
/// This frame's `Text` and `KeyDown` events in their order, with the repeats of a held key.
const List<platform::InputEvent>& Typed();
/// Hides the press of a key from everything else, up to and including its release.
void ConsumeKey(Key key);

}  // namespace engine::Input

namespace Input = engine::Input;
