/*
 * Works out what a player could see and touch, by asking the hit tester what lies on top at points
 * of the screen. Objects on a canvas are tried at several points of their rectangle, while those
 * in the scene have one point, found through their camera. `AimPoint` says where a finger would
 * go, and the tap checks say whether it would reach the object. `Look` gathers what is drawn once,
 * and `Sees` and `TextOf` answer from that, so their answers do not follow later changes of the
 * scene.
 */
#include "tools/drive/player_view.h"

#include "engine/input/collider.h"
#include "engine/input/hit_tester.h"
#include "engine/input/pointer_routing.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/control.h"
#include "platform/device/screen.h"

namespace drive {
namespace {

using namespace engine;

/// Where a finger tries a rectangle, in fractions of it: the middle, then the edges, then the corners.
constexpr float Near = 0.05f;
constexpr float Far = 1 - Near;
// The order is the preference, since the first point that fits is taken. The edges are tried 5%
// inside: on a width of 200, that is 10 pixels in, where a neighbour that touches the border is
// not hit.
constexpr Vec2 Probes[] = {{0.5f, 0.5f}, {0.5f, Far}, {0.5f, Near}, {Near, 0.5f}, {Far, 0.5f}, {Near, Far}, {Far, Far},
    {Near, Near}, {Far, Near}};

Rect WholeScreen()
{
    return Rect::FromCorners({}, platform::Screen::Size());
}

bool IsOnCanvas(const Ref<SceneObject>& object)
{
    return Canvas::RootOf(object) && object->GetComponentInChildren<RectTransform>(IncludeInactive);
}

/// An object that only groups others has no rectangle, and goes by the first below it.
Rect PixelsOf(const Ref<SceneObject>& object)
{
    return ScreenRectOf(object->GetComponentInChildren<RectTransform>(IncludeInactive));
}

/// The object whose handlers a press on `hit` goes to.
Ref<SceneObject> TapTaker(const Ref<SceneObject>& hit)
{
    const Ref<SceneObject> pressed = FindHandler<IPressHandler>(hit);
    return pressed ? pressed : FindHandler<IClickHandler>(hit);
}

bool IsSwitchedOn(const Ref<SceneObject>& taker)
{
    // An object without any control counts as switched on, because `All` holds for an empty list.
    return taker->GetComponents<Control>().All(
        [](const Ref<Control>& control) { return control->IsEnabled() && control->IsInteractable(); });
}

/// The first probe of the object's rectangle at which `accept` likes the object that is hit.
template<class Accept>
std::optional<Vec2> FindPoint(const Ref<SceneObject>& object, Accept accept)
{
    // Probes are spread over the part on the screen, so a half hidden row is tried at the middle
    // of what shows.
    const Rect area = PixelsOf(object).Intersection(WholeScreen());
    if (area.IsEmpty())
        return std::nullopt;
    Rect refused;
    for (const Vec2& probe : Probes) {
        const Vec2 point = area.Min() + area.Size() * probe;
        // Hit tests are slow, and most waits are for one blocker that covers every probe.
        if (refused.Contains(point))
            continue;
        const Ref<SceneObject> hit = HitTester::TopHit(point).Object;
        if (hit && accept(hit))
            return point;
        // Under a mask, a rectangle may reach beyond what is shown of it, so one hit does not
        // prove that it covers the other probes.
        if (hit && RectTransform::Find(*hit) && !hit->GetComponentInParent<Mask>())
            refused = ScreenRectOf(hit);
    }
    return std::nullopt;
}

std::optional<Vec2> CanvasPoint(const Ref<SceneObject>& object)
{
    const Ref<SceneObject> taker = TapTaker(object);
    const auto isMeant = [&](const Ref<SceneObject>& hit) {
        // An object that takes taps itself must get the press. One that does not, such as a label,
        // is also met by a hit on anything below it or on whatever has the same taker.
        return taker == object ? TapTaker(hit) == object : hit->IsChildOf(object) || (taker && TapTaker(hit) == taker);
    };
    if (const std::optional<Vec2> point = FindPoint(object, isMeant))
        return point;
    // With every probe refused there is still an answer, so that a tap can land on the blocker as
    // a finger would. An object off the screen gives its own centre, which `AimPoint` then turns
    // down.
    const Rect whole = PixelsOf(object);
    const Rect shown = whole.Intersection(WholeScreen());
    return (shown.IsEmpty() ? whole : shown).Center();
}

std::optional<Vec2> ScenePoint(const Ref<SceneObject>& object)
{
    const Ref<Camera> camera = ScreenCameraFor(*object);
    if (!camera)
        return std::nullopt;
    const Ref<Collider> collider = object->GetComponentInChildren<Collider>();
    const Vec3 point = camera->WorldToScreenPoint(collider ? collider->Bounds().center : object->Position());
    // A depth of zero or less is not in front of the camera, though x and y may still look like a
    // place on the screen.
    return point.z > 0 ? std::optional<Vec2>(point) : std::nullopt;
}

bool IsUncovered(const Ref<SceneObject>& object)
{
    const std::optional<Vec2> point = PlayerView::AimPoint(object);
    // Any object that the hit tester finds at that point would take the touch before the figure in
    // the scene.
    return point && !HitTester::TopHit(*point).Object;
}

}  // namespace

bool PlayerView::Sees(const Ref<SceneObject>& object)
{
    // Without a canvas or a graphic there is nothing to look up among the drawn graphics, so such
    // an object counts as seen.
    if (!IsOnCanvas(object) || !object->GetComponentInChildren<Graphic>(IncludeInactive))
        return true;
    Look();
    return _seen.contains(object);
}

std::string PlayerView::TextOf(const Ref<SceneObject>& object)
{
    const Ref<Text> text = object->GetComponent<Text>();
    if (!text)
        return "";
    Look();
    return _drawn.contains(object) ? text->PlainText() : "";
}

bool PlayerView::TakesTap(const Ref<SceneObject>& object)
{
    if (!IsOnCanvas(object))
        return FindEnabled<Collider>(*object) && IsUncovered(object);
    // The cheap checks come first, as `FindPoint` may need nine hit tests.
    return TapTaker(object) == object && IsSwitchedOn(object) && Sees(object)
        && FindPoint(object, [&](const Ref<SceneObject>& hit) { return TapTaker(hit) == object; });
}

bool PlayerView::LeadsToTap(const Ref<SceneObject>& object)
{
    if (!IsOnCanvas(object))
        return object->GetComponentInChildren<Collider>() && IsUncovered(object);
    // Follows the one point where a tap would land, while `TakesTap` accepts any probe that
    // reaches the object.
    const std::optional<Vec2> point = Sees(object) ? AimPoint(object) : std::nullopt;
    const Ref<SceneObject> taker = point ? TapTaker(HitTester::TopHit(*point).Object) : nullptr;
    if (!taker || !IsSwitchedOn(taker))
        return false;
    // The press may go to the object, to the ancestor that handles its taps, or to something
    // inside it. A group is thus usable through a button that it holds.
    return TapTaker(object) == object ? taker == object : taker == TapTaker(object) || taker->IsChildOf(object);
}

std::optional<Vec2> PlayerView::AimPoint(const Ref<SceneObject>& object)
{
    // Positions are read right after this, and would be those of the last layout without it.
    UpdateLayout();
    const std::optional<Vec2> point = IsOnCanvas(object) ? CanvasPoint(object) : ScenePoint(object);
    return point && WholeScreen().Contains(*point) ? point : std::nullopt;
}

engine::Rect PlayerView::DrawnPixels(const Ref<SceneObject>& object)
{
    UpdateLayout();
    return DrawnRectOf(object).Union(ScreenRectOfMeshes(object));
}

void PlayerView::Look()
{
    if (std::exchange(_hasLooked, true))
        return;
    UpdateLayout();
    for (const Ref<Graphic>& graphic : VisibleGraphics()) {
        Ref<SceneObject> object = graphic->Object();
        // Flattened to nothing, it covers no pixel even though its graphic counts as visible.
        if (const Vec3 scale = object->WorldScale(); scale.x == 0 || scale.y == 0)
            continue;
        _drawn.insert(object);
        // Whatever holds a drawn graphic is seen as well. The climb ends at the first object
        // already noted, since its ancestors were noted with it.
        while (object && _seen.insert(object).second)
            object = object->Parent();
    }
}

}  // namespace drive
