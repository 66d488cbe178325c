/*
 * Moves Content within its parent, the view, by finger, wheel and glide. Positions are handled as
 * offsets, the distance from the view's lower left corner to that of the content: Offset measures
 * it, Resting gives the nearest permitted one and MoveTo applies it. While _grip is set, OnDrag
 * places the content and LateTick only samples its velocity; without a grip, Glide spends that
 * velocity and springs back from beyond an end.
 */
#include "engine/ui/widgets/scroll_area.h"

#include "base/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

#include <cmath>

namespace engine {
namespace {

/// The glide loses speed by a factor of e this many times a second.
constexpr float GlideFriction = 2.5f;
constexpr float WheelFriction = 14;
constexpr float WheelNotchLength = 110;
constexpr float LeastSpeed = 5;
constexpr float SpringSeconds = 0.1f;
constexpr float SpringTolerance = 0.05f;
/// How quickly the velocity follows the finger.
constexpr float VelocityResponse = 12;

/// How far the content follows a pull past its end: ever less, and never the whole length of the view.
float Stretch(float pull, float viewLength)
{
    constexpr float Give = 0.5f;
    const float length = std::abs(pull) * Give;
    // In a view of 400, a pull of 200 counts as 100 and moves the content by 80; a pull of 800
    // moves it by 200. The test avoids dividing zero by zero.
    return length > 0 ? std::copysign(length * viewLength / (length + viewLength), pull) : 0;
}

}  // namespace

void ScrollArea::Describe(base::Type<ScrollArea>& type)
{
    type.Base<Component>()
        .Field("Content", &ScrollArea::Content)
        .Field("horizontal", &ScrollArea::ScrollsHorizontally)
        .Field("vertical", &ScrollArea::ScrollsVertically);
}

Vec2 ScrollArea::NormalizedPosition() const
{
    const Vec2 hidden = ContentSize() - View()->Size();
    Vec2 position = _lastSetPosition;
    for (const Dimension dimension : {Horizontal, Vertical}) {
        // With 300 hidden, an offset of -75 gives 0.25: 0 is the left or bottom end, 1 the right
        // or top. Content that fits has no position to measure, so the one last set is returned.
        if (hidden[dimension] > SpringTolerance)
            position[dimension] = -Offset()[dimension] / hidden[dimension];
    }
    return position;
}

void ScrollArea::SetPosition(Dimension dimension, float position)
{
    // The sizes below must be current, or the position would be worked out from an outdated
    // length.
    UpdateLayout();
    Vec2 offset = Offset();
    const float hidden = ContentSize()[dimension] - View()->Size()[dimension];
    offset[dimension] = hidden > 0 ? -position * hidden : Resting(offset)[dimension];
    MoveTo(offset);
    _lastSetPosition[dimension] = position;
    _velocity[dimension] = 0;
}

void ScrollArea::OnBeginDrag(const PointerEvent& pointer)
{
    // Taken where the press began, so the content also makes up the way the finger went before the
    // drag was recognised.
    if (const std::optional<Vec2> finger = ScreenToLocal(View(), pointer.PressPosition))
        _grip = Offset() - *finger;
    _lastOffset = Offset();
    _movedByWheel = false;
}

void ScrollArea::OnDrag(const PointerEvent& pointer)
{
    const std::optional<Vec2> finger = ScreenToLocal(View(), pointer.Position);
    if (!_grip || !finger)
        return;
    const Vec2 wanted = *finger + *_grip;
    const Vec2 resting = Resting(wanted);
    Vec2 offset = Offset();
    for (const Dimension along : {Horizontal, Vertical}) {
        // Between the ends, `wanted` equals `resting` and the content follows the finger exactly;
        // beyond them only the excess is stretched. Starting from the grip each time, not from the
        // current offset, keeps the stretch from adding up.
        if (Scrolls(along))
            offset[along] = resting[along] + Stretch(wanted[along] - resting[along], View()->Size()[along]);
    }
    MoveTo(offset);
}

void ScrollArea::OnWheel(float steps)
{
    if (_grip)
        return;
    // The first notch after a drag stops the finger's glide; further notches add to each other's
    // speed.
    if (!std::exchange(_movedByWheel, true))
        StopMovement();
    // A speed v that decays with friction f covers v / f in all. The friction in this product
    // therefore cancels out, and one notch travels about 110 units.
    const float push = steps * WheelNotchLength * WheelFriction;
    _velocity += ScrollsVertically ? Vec2(0, -push) : Vec2(push, 0);
}

void ScrollArea::LateTick()
{
    const float seconds = Time::UnscaledDelta();
    // The velocity below is divided by this time.
    if (seconds <= 0)
        return;
    if (!_grip) {
        Glide(seconds);
        return;
    }
    const Vec2 moved = Offset() - std::exchange(_lastOffset, Offset());
    // At 60 frames a second, each frame takes over a fifth of the newest speed. This evens out
    // jitter, and a finger that rests before letting go leaves little to glide on.
    _velocity = Lerp(_velocity, moved / seconds, seconds * VelocityResponse);
}

void ScrollArea::OnDisabled()
{
    _grip.reset();
    StopMovement();
}

void ScrollArea::Glide(float seconds)
{
    const float friction = _movedByWheel ? WheelFriction : GlideFriction;
    const float decay = std::exp(-friction * seconds);
    const Vec2 start = Offset();
    const Vec2 resting = Resting(start);
    Vec2 offset = start;
    for (const Dimension along : {Horizontal, Vertical}) {
        float& speed = _velocity[along];
        if (!Scrolls(along)) {
            speed = 0;
        } else if (std::abs(resting[along] - start[along]) > SpringTolerance) {
            // Beyond an end, a spring takes the place of the friction.
            offset[along] = SmoothDamp(start[along], resting[along], speed, SpringSeconds, seconds);
        } else {
            // The exact distance under decaying speed, not speed times time, so a glide goes
            // equally far at any frame rate: 500 units a second with a friction of 2.5 make about
            // 200.
            offset[along] += speed * (1 - decay) / friction;
            speed = std::abs(speed) < LeastSpeed ? 0 : speed * decay;
            // Only a finger may pull the content past an end.
            if (_movedByWheel || speed == 0)
                offset[along] = Resting(offset)[along];
        }
    }
    MoveTo(offset);
}

Ref<RectTransform> ScrollArea::View() const
{
    return engine::RectTransform::Of(Content->Object()->Parent());
}

bool ScrollArea::Scrolls(Dimension dimension) const
{
    return dimension == Horizontal ? ScrollsHorizontally : ScrollsVertically;
}

Vec2 ScrollArea::ContentSize() const
{
    return Content->Size() * Vec2(Content->Object()->LocalScale());
}

Vec2 ScrollArea::Offset() const
{
    // The local position is that of the pivot; taking off the pivot's share of the scaled size
    // leads to the lower left corner.
    const Vec2 corner = Vec2(Content->Object()->LocalPosition()) - ContentSize() * Content->Pivot();
    return corner - View()->Area().Min();
}

void ScrollArea::MoveTo(Vec2 offset)
{
    if (const Vec2 move = offset - Offset(); !Approximately(Vec3(move, 0), Vec3()))
        Content->SetAnchoredPosition(Content->AnchoredPosition() + move);
}

Vec2 ScrollArea::Resting(Vec2 offset) const
{
    const Vec2 spare = View()->Size() - ContentSize();
    for (const Dimension along : {Horizontal, Vertical}) {
        const bool fits = spare[along] >= 0;
        // Content of 1000 in a view of 400 may lie from -600 to 0. Content of 300 leaves 100 spare
        // and has a single resting place, set by its pivot: 0 for a pivot of 0, 100 for a pivot of
        // 1.
        offset[along] = fits ? spare[along] * Content->Pivot()[along] : base::Clamp(offset[along], spare[along], 0);
    }
    return offset;
}

}  // namespace engine
