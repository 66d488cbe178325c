/*
 * Works out an object's position and area from its anchoring and its parent's area. Setters and
 * object events lead to Resolve, which passes a changed area down to the children and queues a
 * layout. That layout may answer through Arrange or Fit, whose results are kept beside the
 * anchoring and win over it until a new anchoring or parent drops them.
 */
#include "engine/ui/rect_transform.h"

#include "base/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace engine {

void RectTransform::Describe(base::Type<RectTransform>& type)
{
    type.Base<Component>()
        .Property("Anchoring", &RectTransform::Anchoring, &RectTransform::SetAnchoring)
        .Property("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

Ref<RectTransform> RectTransform::Of(const Ref<Entity>& entity)
{
    RectTransform* rect = Find(*entity->Object());
    return rect ? rect : entity->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const SceneObject& object)
{
    return base::Cast<RectTransform>(object.GetPlacement());
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    std::array<Vec3, 4> corners;
    std::ranges::transform(
        CornersOf(_area), corners.begin(), [&](Vec2 corner) { return Object()->TransformPoint({corner, 0}); });
    return corners;
}

Vec2 RectTransform::AnchoredPosition() const
{
    // An arranged position lies in the parent's space, so the anchor point comes off: 80 against
    // an anchor point at 50 reads 30.
    return _arrangedPosition ? *_arrangedPosition - AnchorPoint() : _anchoring.position;
}

void RectTransform::SetAnchoring(const engine::Anchoring& anchoring)
{
    // Set before the comparison, so that even an unchanged anchoring keeps OnAttached from taking
    // over the object's local position.
    _hasOwnPosition = true;
    if (anchoring == _anchoring)
        return;
    _anchoring = anchoring;
    _fittedSize.reset();
    _arrangedPosition.reset();
    Resolve();
    // Resolve queues only rectangles whose area changed, from here down; the groups above must
    // hear of the change too.
    MarkLayoutDirty(*this);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    engine::Anchoring changed = _anchoring;
    changed.anchorMin = min;
    changed.anchorMax = max;
    SetAnchoring(changed);
}

void RectTransform::SetPivot(Vec2 pivot)
{
    engine::Anchoring changed = _anchoring;
    changed.pivot = pivot;
    SetAnchoring(changed);
}

// Leaves a fitted size alone and marks no group above, as the position is no part of a
// LayoutDemand. Under a group it holds until the next arrangement.
void RectTransform::SetAnchoredPosition(Vec2 position)
{
    _hasOwnPosition = true;
    _anchoring.position = position;
    _arrangedPosition.reset();
    Resolve();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta)
{
    engine::Anchoring changed = _anchoring;
    changed.sizeDelta = sizeDelta;
    SetAnchoring(changed);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    engine::Anchoring changed = _anchoring;
    changed.sizeDelta = max - min;
    // Offsets of 10 and -10 give a size delta of -20 and, with the pivot at 0.5, a position of 0.
    changed.position = min + changed.sizeDelta * changed.pivot;
    SetAnchoring(changed);
}

void RectTransform::SetSize(Vec2 size)
{
    SetSizeDelta(size - ParentArea().Size() * (AnchorMax() - AnchorMin()));
}

void RectTransform::Arrange(const Rect& slot)
{
    // Only stored here; the Resolve inside Fit then applies position and size together.
    _arrangedPosition = slot.Min() + slot.Size() * Pivot();
    Fit(slot.Size());
}

void RectTransform::Fit(Vec2 size)
{
    _fittedSize = size;
    Resolve();
}

void RectTransform::OnCreated()
{
    // An object that only groups others need not spell out that it fills its parent.
    const Ref<SceneObject> parent = Object()->Parent();
    if (parent && !GetComponent<Canvas>())
        Of(parent);
}

void RectTransform::OnEnabled()
{
    MarkLayoutDirty(*this);
}

void RectTransform::OnAttached()
{
    if (!_hasOwnPosition)
        _anchoring.position = Object()->LocalPosition();
    Resolve();
}

void RectTransform::OnMoved()
{
    SetAnchoredPosition(Vec2(Object()->LocalPosition()) - AnchorPoint());
}

void RectTransform::OnReparented(bool keptWorldPose)
{
    if (const Ref<SceneObject> parent = Object()->Parent(); parent && !Find(*parent) && Canvas::RootOf(parent))
        Of(parent);
    _fittedSize.reset();
    _arrangedPosition.reset();
    // A kept width of 200 under anchors 0 and 1 becomes a size delta of -300 in a parent 500 wide.
    // Without a kept pose the anchoring stays and applies to the new parent.
    if (keptWorldPose) {
        // Stretching anchors would otherwise give it the new parent's size. One that had no parent has no size to keep.
        if (_anchoredSize.x > 0 && _anchoredSize.y > 0)
            _anchoring.sizeDelta = _anchoredSize - ParentArea().Size() * (AnchorMax() - AnchorMin());
        OnMoved();
    }
    Resolve();
    MarkLayoutDirty(*this);
}

Rect RectTransform::ParentArea() const
{
    const SceneObject* parent = Object() ? Object()->Parent().Get() : nullptr;
    const RectTransform* rect = parent ? Find(*parent) : nullptr;
    return rect ? rect->_area : Rect();
}

Vec2 RectTransform::AnchorPoint() const
{
    const Rect parent = ParentArea();
    // The parent's space has its origin at the pivot, so Min can be negative: from -200 with a
    // width of 400, anchors 0 and 1 and a pivot of 0.5 give 0.
    return parent.Min() + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

void RectTransform::Resolve()
{
    const SceneObject* object = Object().Get();
    if (!object)
        return;
    const Vec3 position(_arrangedPosition.value_or(AnchorPoint() + _anchoring.position), object->LocalPosition().z);
    if (position != object->LocalPosition())
        Place(position);

    const Vec2 anchoredSize = ParentArea().Size() * (AnchorMax() - AnchorMin()) + SizeDelta();
    const Vec2 size = _fittedSize.value_or(anchoredSize);
    const Rect area{-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
    // The anchored size counts even while a fitted one hides it, since FitToContent starts from
    // it. A mere move ends here, as children are placed relative to this object.
    if (area == _area && anchoredSize == _anchoredSize)
        return;
    // Stored before the children resolve, because they read it through ParentArea.
    _area = area;
    _anchoredSize = anchoredSize;
    QueueLayout(*this);
    for (const Ptr<SceneObject>& child : object->ChildList()) {
        if (RectTransform* rect = Find(*child))
            rect->Resolve();
    }
}

}  // namespace engine
