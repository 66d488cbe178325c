#include "engine/ui/canvas_walk.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

using Visitor = base::FunctionRef<void(Graphic&, const CanvasState&)>;

/// The components of one object that a walk cares for.
struct Parts {
    explicit Parts(const SceneObject& object)
    {
        for (const Ptr<Component>& component : object.ComponentList()) {
            auto* part = dynamic_cast<UiComponent*>(component.Get());
            if (part && !Take(part, canvas) && part->IsEnabled())
                Take(part, graphic) || Take(part, group) || Take(part, mask);
        }
    }

    template<class T>
    static bool Take(UiComponent* part, T*& slot)
    {
        T* found = dynamic_cast<T*>(part);
        if (found)
            slot = found;
        return found;
    }

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
};

void Enter(const Canvas& canvas, CanvasState& state)
{
    if (!state.Owner || canvas.OverrideSorting) {
        state.SortingOrder = canvas.SortingOrder;
        state.Box = state.Round = nullptr;
    }
    state.Owner = &canvas;
}

void Enter(const CanvasGroup& group, CanvasState& state)
{
    if (group.IgnoreParentGroups)
        state = {.Owner = state.Owner, .SortingOrder = state.SortingOrder, .Box = state.Box, .Round = state.Round};
    state.Alpha *= Clamp01(group.Alpha);
    state.Desaturation += group.Desaturation;
    state.Brightness += group.Brightness;
    state.BlocksHits = state.BlocksHits && group.BlocksHits;
}

/// `clip` is the storage that the state will point to.
void Enter(const Mask& mask, CanvasState& state, std::optional<Clip>& clip)
{
    const std::optional<Rect> area = mask.PerformClipping();
    if (!area)
        return;
    clip = {mask.Object()->WorldToLocal(), *area, std::min({mask.Radius, area->width / 2, area->height / 2})};
    if (mask.Radius > 0) {
        state.Round = &*clip;
        return;
    }
    if (state.Box)
        clip = {state.Box->WorldToLocal,
            state.Box->Locate(*area, mask.Object()->LocalToWorld()).Intersection(state.Box->Area)};
    state.Box = &*clip;
}

void Walk(const SceneObject& object, CanvasState state, Visitor visit)
{
    const Parts parts(object);
    if (parts.canvas && !parts.canvas->IsEnabled())
        return;
    if (parts.canvas)
        Enter(*parts.canvas, state);
    if (parts.group)
        Enter(*parts.group, state);
    if (parts.graphic)
        visit(*parts.graphic, state);

    std::optional<Clip> clip;
    if (parts.mask)
        Enter(*parts.mask, state, clip);
    for (const Ptr<SceneObject>& child : object.ChildList()) {
        if (child->IsActiveSelf())
            Walk(*child, state, visit);
    }
}

bool IsInside(const Clip* clip, const Graphic& graphic)
{
    return !clip || clip->Locate(graphic.Area(), graphic.Object()->LocalToWorld()).Overlaps(clip->Area);
}

}  // namespace

Rect Clip::Locate(const Rect& area, const Mat4& localToWorld) const
{
    std::array<Vec2, 4> corners = CornersOf(area);
    for (Vec2& corner : corners)
        corner = Locate(MultiplyPoint(localToWorld, Vec3(corner, 0)));
    return BoundsOf(corners);
}

void WalkCanvas(const Canvas& root, Visitor visit)
{
    Walk(*root.Object(), {}, visit);
}

List<Ref<Graphic>> VisibleGraphics()
{
    constexpr float FaintestAlpha = 0.02f;
    List<Ref<Graphic>> visible;
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        if (!canvas->IsInView())
            continue;
        const Rect screen = canvas->PixelRect();
        WalkCanvas(*canvas, [&](Graphic& graphic, const CanvasState& state) {
            if (state.Alpha * graphic.Alpha() > FaintestAlpha && IsInside(state.Box, graphic)
                && IsInside(state.Round, graphic) && ScreenRectOf(&graphic).Overlaps(screen))
                visible.Add(&graphic);
        });
    }
    return visible;
}

}  // namespace engine
