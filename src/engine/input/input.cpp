/*
 * Turns posted events into a state that stays fixed for a frame. `Post` only queues input; once a
 * frame `BeginFrame` ages the touches, clears what lasts a single frame and applies events from
 * the front of the queue. It stops at the first event that would hide an earlier one, which then
 * waits with all behind it. The queries read the shared `state`, and the mouse queries for buttons
 * look at the touch of finger 0.
 */
#include "engine/input/input.h"

#include "engine/scene/frame.h"
#include "engine/scene/time.h"

#include <deque>

namespace engine::Input {
namespace {

using platform::InputEvent;
using Kind = InputEvent::Kind;

/// Turns the queue of events into the state of one frame after another.
struct State {
    void BeginFrame();
    void AgeTouches();
    void CancelTouches();
    Touch* FindTouch(int finger);
    bool MustWait(const InputEvent& event);
    void Apply(const InputEvent& event);
    void ApplyPointer(const InputEvent& event);

    std::deque<InputEvent> Pending;
    List<Touch> Touches;
    bool TouchSupported = true;
    Vec2 Mouse;
    float Wheel = 0;
    // Lasts from frame to frame, unlike the two lists below, which `BeginFrame` empties.
    List<Key> HeldKeys;
    List<Key> PressedKeys;
    List<Key> ReleasedKeys;
    List<InputEvent> Typed;
};

State state;

const FrameStep ReadStep{Phase::Input, "input", [] { state.BeginFrame(); }, -1};
const ShutdownStep ResetStep{[] { state = {}; }};

void State::BeginFrame()
{
    // Must come before new events are applied: `MustWait` takes any phase but `Stationary` as a
    // change made in this frame.
    AgeTouches();
    Wheel = 0;
    PressedKeys.Clear();
    ReleasedKeys.Clear();
    Typed.Clear();
    // Nothing overtakes a waiting event, so events keep their order across frames.
    for (; !Pending.empty() && !MustWait(Pending.front()); Pending.pop_front())
        Apply(Pending.front());
}

void State::AgeTouches()
{
    // A touch that ended in the last frame has been seen for that frame and goes now.
    Touches.RemoveAll([](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
        touch.DeltaTime = Time::UnscaledDelta();
    }
}

void State::CancelTouches()
{
    for (Touch& touch : Touches)
        touch.Phase = TouchPhase::Cancelled;
}

Touch* State::FindTouch(int finger)
{
    const auto found = std::ranges::find(Touches, finger, &Touch::FingerId);
    return found == Touches.end() ? nullptr : &*found;
}

/// A finger has one phase a frame and a key one release, so an event that would hide an earlier one waits.
bool State::MustWait(const InputEvent& event)
{
    const Touch* touch = FindTouch(event.Finger);
    const bool changed = touch && touch->Phase != TouchPhase::Stationary;
    switch (event.Type) {
    // With a whole tap in the queue, the press gives `Began` and the release waits. In the next
    // frame the touch has aged to `Stationary`, so the release gives `Ended`.
    case Kind::PointerDown:
    case Kind::PointerUp:
    case Kind::Minimized:
        return changed;
    case Kind::PointerMove:
        // Moves of one frame merge into one, but a move must not replace `Began` or `Ended`.
        return changed && touch->Phase != TouchPhase::Moved;
    case Kind::KeyDown:
        // A press and its release fit into one frame, as they go to separate lists. Pressing the
        // key again after that release has to wait.
        return ReleasedKeys.Contains(event.Code);
    default:
        return false;
    }
}

void State::Apply(const InputEvent& event)
{
    switch (event.Type) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
        ApplyPointer(event);
        break;
    case Kind::Wheel:
        Mouse = event.Position;
        Wheel += event.WheelSteps;
        break;
    case Kind::KeyDown:
        // A repeat of a held key is no new press, but it still goes to `Typed`.
        if (HeldKeys.AddUnique(event.Code))
            PressedKeys.Add(event.Code);
        Typed.Add(event);
        break;
    case Kind::KeyUp:
        if (HeldKeys.Remove(event.Code))
            ReleasedKeys.Add(event.Code);
        break;
    case Kind::Text:
        Typed.Add(event);
        break;
    case Kind::Minimized:
        // The touches stay listed as cancelled for this frame, and `AgeTouches` removes them in
        // the next.
        CancelTouches();
        break;
    default:
        break;
    }
}

void State::ApplyPointer(const InputEvent& event)
{
    // Done before the touch is looked up, so the mouse position also follows moves with nothing
    // pressed.
    if (event.Finger == 0)
        Mouse = event.Position;
    Touch* touch = FindTouch(event.Finger);
    if (!touch) {
        // Moves and releases of a finger that is not listed, such as one whose touch was
        // cancelled, start nothing.
        if (event.Type == Kind::PointerDown)
            Touches.Add({.FingerId = event.Finger, .Position = event.Position});
        return;
    }
    // Needs the old position, so it comes before the assignment. Moves from 10 to 13 and on to 18
    // add up to 3 + 5 = 8.
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    if (event.Type == Kind::PointerUp)
        touch->Phase = TouchPhase::Ended;
    else if (touch->Delta != Vec2())
        touch->Phase = TouchPhase::Moved;
}

}  // namespace

void Post(InputEvent event)
{
    if (event.Type == Kind::Minimized || event.Type == Kind::Restored)
        SetPaused(event.Type == Kind::Minimized);
    else if (event.Type == Kind::Quit)
        Quit();
    // `Minimized` is queued although the pause has already taken effect, because the touches are
    // cancelled only when a frame applies it.
    state.Pending.push_back(std::move(event));
}

bool HasPendingEvents()
{
    return !state.Pending.empty();
}

const List<Touch>& Touches()
{
    // The result is a reference, so the empty list has to outlive the call.
    static const List<Touch> none;
    return state.TouchSupported ? state.Touches : none;
}

int TouchCount()
{
    return Touches().Count();
}

bool IsTouchSupported()
{
    return state.TouchSupported;
}

void SetTouchSupported(bool supported)
{
    state.TouchSupported = supported;
}

Vec2 MousePosition()
{
    return state.Mouse;
}

bool IsMouseHeld()
{
    // Asks the state directly, not `Touches()`, so the mouse works with touch support off.
    const Touch* touch = state.FindTouch(0);
    return touch && !touch->IsOver();
}

bool WasMousePressed()
{
    const Touch* touch = state.FindTouch(0);
    return touch && touch->Phase == TouchPhase::Began;
}

bool WasMouseReleased()
{
    const Touch* touch = state.FindTouch(0);
    // A cancelled touch counts as a release too.
    return touch && touch->IsOver();
}

float WheelSteps()
{
    return state.Wheel;
}

bool WasKeyPressed(Key key)
{
    return state.PressedKeys.Contains(key);
}

bool WasKeyReleased(Key key)
{
    return state.ReleasedKeys.Contains(key);
}

const List<InputEvent>& Typed()
{
    return state.Typed;
}

void ConsumeKey(Key key)
{
    state.HeldKeys.Remove(key);
    state.PressedKeys.Remove(key);
    state.ReleasedKeys.Remove(key);
}

}  // namespace engine::Input
