/*
 * Walks a root canvas depth first, handing each enabled graphic to a visitor with the sorting,
 * fading and masks gathered on the way down. Each object gets its own copy of that state, so
 * siblings do not affect each other, while the clips it points to live on the stack of the walk.
 * `WalkVisible` narrows this to what shows on screen, and the lists and rectangles of drawn
 * graphics are built on it.
 */
#include "engine/ui/canvas_walk.h"

#include <limits>

#include "engine/ui/anchoring.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using Visitor = base::FunctionRef<void(Graphic&, const CanvasState&)>;

/// The components of one object that a walk cares for.
struct Parts {
    explicit Parts(const SceneObject& object)
    {
        for (const Ptr<Component>& component : object.ComponentList()) {
            auto* part = base::Cast<UiComponent>(component.Get());
            // A canvas is kept even when disabled, because `Walk` has to see it to skip the
            // branch; the other parts count only while enabled. Of two parts of a kind the later
            // wins.
            if (part && !Take(part, canvas) && part->IsEnabled())
                Take(part, graphic) || Take(part, group) || Take(part, mask);
        }
    }

    template<class T>
    static bool Take(UiComponent* part, T*& slot)
    {
        T* found = base::Cast<T>(part);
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
    // No owner yet means the root canvas. A nested canvas that overrides sorting also leaves the
    // masks above it; one that does not keeps both order and masks.
    if (!state.Owner || canvas.OverrideSorting) {
        state.SortingOrder = canvas.SortingOrder;
        state.Box = state.Round = nullptr;
    }
    state.Owner = &canvas;
}

void Enter(const CanvasGroup& group, CanvasState& state)
{
    // Back to the defaults for alpha, desaturation, brightness and hits, before this group's own
    // values go in. Under a parent alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores
    // its parents.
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
    // Half the shorter side is the largest radius that fits: 100 by 40 with a radius of 30 gets
    // 20.
    clip = {mask.Object()->WorldToLocal(), *area, std::min({mask.Radius, area->width / 2, area->height / 2})};
    if (mask.Radius > 0) {
        state.Round = &*clip;
        return;
    }
    // `state.Box` still points to a clip further up the walk, so it can be read while this one is
    // filled. Intersecting in that clip's space lets one box stand for all: 0 to 100 and 50 to 150
    // leave 50 to 100.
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
    // Visited after the group but before the mask, so a group affects the graphic on its own
    // object and a mask does not clip it.
    if (parts.graphic)
        visit(*parts.graphic, state);

    // Lives in this call, which outlasts the visits to the children whose state points to it.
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
    // The empty state has no owner, which marks the first canvas entered as the root.
    Walk(*root.Object(), {}, visit);
}

namespace {

using VisibleVisitor = base::FunctionRef<void(Graphic&, const CanvasState&, const Canvas& root)>;

void WalkVisible(VisibleVisitor visit)
{
    constexpr float FaintestAlpha = 0.02f;
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        if (!canvas->IsInView())
            continue;
        const Rect screen = canvas->PixelRect();
        WalkCanvas(*canvas, [&](Graphic& graphic, const CanvasState& state) {
            if (state.Alpha * graphic.Alpha() > FaintestAlpha && IsInside(state.Box, graphic)
                && IsInside(state.Round, graphic) && ScreenRectOf(&graphic).Overlaps(screen))
                visit(graphic, state, *canvas);
        });
    }
}

/// The pixels that a mask leaves open.
Rect ScreenRectOf(const Clip* clip, const Canvas& root)
{
    // Without a mask, a rectangle as wide as floats reach takes nothing away when intersected.
    if (!clip)
        return Rect::FromCorners(Vec2(-std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::max()));
    const Mat4 toWorld = glm::inverse(clip->WorldToLocal);
    std::array<Vec3, 4> corners;
    std::ranges::transform(
        CornersOf(clip->Area), corners.begin(), [&](Vec2 corner) { return MultiplyPoint(toWorld, Vec3(corner, 0)); });
    return BoundsOf(root.WorldToScreen(corners));
}

}  // namespace

List<Ref<Graphic>> VisibleGraphics()
{
    List<Ref<Graphic>> visible;
    WalkVisible([&](Graphic& graphic, const CanvasState&, const Canvas&) { visible.Add(&graphic); });
    return visible;
}

Rect ScreenInkOf(const Text& text)
{
    const Rect box = ScreenRectOf(text.Object());
    const float localWidth = text.Area().width;
    if (localWidth <= 0)
        return box;
    // A text 400 units wide on 200 pixels, with words 100 units long, takes 50 pixels; the
    // alignment then shares out the other 150.
    const float width = std::min(box.width, text.PreferredWidth() * box.width / localWidth);
    return {box.x + (box.width - width) * PointOf(text.Align()).x, box.y, width, box.height};
}

namespace {

/// What its masks and the screen leave open to a graphic.
Rect OpenTo(const CanvasState& state, const Canvas& root)
{
    return root.PixelRect().Intersection(ScreenRectOf(state.Box, root)).Intersection(ScreenRectOf(state.Round, root));
}

Rect PixelsOf(Graphic& graphic, const CanvasState& state, const Canvas& root)
{
    const auto* text = base::Cast<Text>(&graphic);
    return (text ? ScreenInkOf(*text) : ScreenRectOf(&graphic)).Intersection(OpenTo(state, root));
}

bool DrawsNothing(Graphic& graphic)
{
    const Vec3 scale = graphic.Object()->WorldScale();
    const auto* text = base::Cast<Text>(&graphic);
    return scale.x == 0 || scale.y == 0 || (text && text->GetText().empty());
}

}  // namespace

bool IsPicture(const Graphic& graphic, const Rect& pixels, const Rect& screen)
{
    // Of the screen's area: a frame larger than this holds other things, and a picture larger than this is a backdrop.
    constexpr float LargestFrame = 1.0f / 8;
    constexpr float LargestPicture = 1.0f / 2;
    // Of the screen's width or height: a frame as long as this is a strip along it, such as a screen's header.
    constexpr float LongestFrame = 3.0f / 4;
    const auto* image = base::Cast<Image>(&graphic);
    if (!image || !image->GetSprite() || image->Additive || image->FillAmount() == 0 || pixels.IsEmpty())
        return false;
    const Sprite& sprite = *image->GetSprite();
    const float area = pixels.width * pixels.height;
    if (!sprite.IsSliced() && !sprite.Stretches)
        return area <= screen.width * screen.height * LargestPicture;
    // On a 1920x1080 screen the limits are 259200 pixels of area, 1440 of width and 810 of height,
    // so a strip of 1500 by 100 fails by its width alone.
    return area <= screen.width * screen.height * LargestFrame && pixels.width < screen.width * LongestFrame
        && pixels.height < screen.height * LongestFrame;
}

List<DrawnGraphic> DrawnGraphics()
{
    List<DrawnGraphic> drawn;
    WalkVisible([&](Graphic& graphic, const CanvasState& state, const Canvas& root) {
        if (DrawsNothing(graphic))
            return;
        const Rect pixels = PixelsOf(graphic, state, root);
        drawn.Add({&graphic, pixels, OpenTo(state, root), IsPicture(graphic, pixels, root.PixelRect())});
    });
    return drawn;
}

List<Rect> ScreenLinesOf(const Text& text)
{
    const Rect box = ScreenRectOf(text.Object());
    const Rect area = text.Area();
    // Guards the division by the area's size.
    if (area.IsEmpty())
        return {};
    const Vec2 toScreen = box.Size() / area.Size();
    List<Rect> lines;
    const TextLayout& layout = text.Layout();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Rect cell = layout.Cell(glyph);
        const Rect onScreen{box.x + (cell.x - area.x) * toScreen.x, box.y + (cell.y - area.y) * toScreen.y,
            cell.width * toScreen.x, cell.height * toScreen.y};
        if (onScreen.IsEmpty())
            continue;
        // Cells have to come out at exactly the same y to be joined into one line. Cells from x 10
        // to 20 and 20 to 32 become one from 10 to 32.
        const auto line = std::ranges::find_if(lines, [&](const Rect& seen) { return seen.y == onScreen.y; });
        if (line == lines.end())
            lines.Add(onScreen);
        else
            *line = Rect::FromCorners(glm::min(line->Min(), onScreen.Min()), glm::max(line->Max(), onScreen.Max()));
    }
    return lines;
}

Rect DrawnRectOf(const Ref<SceneObject>& object)
{
    Rect drawn;
    WalkVisible([&](Graphic& graphic, const CanvasState& state, const Canvas& root) {
        // The walk still covers the root canvases from the top, so that masks and groups above the
        // object count.
        if (graphic.Object() != object && !graphic.Object()->IsChildOf(object))
            return;
        // Hit areas can pass the visibility test, so they are left out here by type.
        if (DrawsNothing(graphic) || base::Cast<HitArea>(&graphic))
            return;
        drawn = drawn.Union(PixelsOf(graphic, state, root));
    });
    return drawn;
}

}  // namespace engine
