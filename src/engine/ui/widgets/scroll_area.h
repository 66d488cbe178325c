#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Lets a finger or the wheel move a content rectangle inside its parent, the view. Let go, the content glides on;
/// pulled past an end, it springs back. Along a side where it is the smaller, its pivot says where it rests.
class ScrollArea : public UiComponent, public IDragHandler, public IWheelHandler {
public:
    static void Describe(base::Type<ScrollArea>& type);

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. It lies outside that range while the content
    /// is pulled past an end. Where the content fits into the view, it is whatever was last set.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetPosition(Horizontal, position); }
    void SetVerticalPosition(float position) { SetPosition(Vertical, position); }

    /// Of the content, in canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    void OnPotentialDrag(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { _grip.reset(); }
    void OnWheel(float steps) override;

    Ref<engine::RectTransform> Content;
    bool ScrollsHorizontally = false;
    bool ScrollsVertically = true;

private:
    void LateTick() override;
    void OnDisabled() override;

    Ref<engine::RectTransform> View() const;
    bool Scrolls(Dimension dimension) const;
    Vec2 ContentSize() const;
    /// The content's bottom left corner, measured from the view's.
    Vec2 Offset() const;
    void MoveTo(Vec2 offset);
    /// The nearest offset at which the content is not pulled past an end.
    Vec2 Resting(Vec2 offset) const;
    void SetPosition(Dimension dimension, float position);
    void Glide(float seconds);

    Vec2 _velocity;
    Vec2 _lastOffset;
    Vec2 _lastSetPosition{0, 1};
    /// During a drag: from the finger to the content's corner.
    std::optional<Vec2> _grip;
    bool _movedByWheel = false;
};

}  // namespace engine
