#pragma once

#include "engine/scene/placement.h"
#include "engine/ui/anchoring.h"

#include <array>
#include <optional>

namespace engine {

/// Gives an object a rectangle that follows its parent's. Lengths are canvas units, and y grows upwards.
/// Anchoring takes effect at once; layout groups and fitters have their say before the frame is drawn.
class RectTransform final : public Placement {
public:
    static void Describe(base::Type<RectTransform>& type);

    /// The object's rect transform, added when it has none.
    static Ref<RectTransform> Of(const Ref<Entity>& entity);
    /// Null when the object has none. Do not store it.
    static RectTransform* Find(const SceneObject& object);

    /// In the object's own space, whose origin is the pivot.
    const Rect& Area() const { return _area; }
    Vec2 Size() const { return _area.Size(); }
    float Width() const { return _area.width; }
    float Height() const { return _area.height; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    const engine::Anchoring& Anchoring() const { return _anchoring; }
    Vec2 AnchorMin() const { return _anchoring.anchorMin; }
    Vec2 AnchorMax() const { return _anchoring.anchorMax; }
    Vec2 Pivot() const { return _anchoring.pivot; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return _anchoring.sizeDelta; }

    void SetAnchoring(const engine::Anchoring& anchoring);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, AnchorMax()); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    /// Places the bottom left and the top right corner this far from their anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Gives it that size under its present anchors.
    void SetSize(Vec2 size);

    /// The size that the anchoring alone gives.
    Vec2 AnchoredSize() const { return _anchoredSize; }
    /// For layout groups: overrides the anchoring, without changing it, with an area in the parent's space.
    void Arrange(const Rect& slot);
    /// For fitters and canvases: overrides the size alone.
    void Fit(Vec2 size);

private:
    friend class LayoutQueue;

    void OnCreated() override;
    void OnEnabled() override;
    void OnAttached() override;
    void OnMoved() override;
    void OnReparented(bool keptWorldPose) override;

    Rect ParentArea() const;
    /// Where the pivot lies in the parent at an anchored position of zero.
    Vec2 AnchorPoint() const;
    void Resolve();

    engine::Anchoring _anchoring;
    std::optional<Vec2> _arrangedPosition;
    std::optional<Vec2> _fittedSize;
    Vec2 _anchoredSize;
    Rect _area;
    bool _hasOwnPosition = false;
    bool _awaitsLayout = false;
};

}  // namespace engine

using engine::RectTransform;
