#include "ui/framework/loading/throbber_placement.h"

#include "base/clock.h"
#include "base/type.h"
#include "engine/input/hit_tester.h"
#include "engine/input/pointer_routing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/control.h"
#include "ui/framework/windows/window_controller.h"

#include <algorithm>

namespace QEL::Stavik::UI {
namespace {

/// In seconds. The throbbers' kit keeps a sign unseen for its first quarter of a second, which leaves the screen
/// beneath time to settle before the sign takes a place that it then keeps.
constexpr double ChoiceInterval = 0.25;
constexpr double Unseen = 0.25;
/// Where a control that a place overlaps is tried, in fractions of the overlap.
constexpr float Probes[] = {0.1f, 0.5f, 0.9f};
/// Of the sign's height: how far it keeps from a window's frame.
constexpr float FrameGap = 0.125f;
/// In seconds: longer than a number or a banner that passes under the sign stays.
constexpr double WordsStay = 2;

}  // namespace

REGISTER_TYPE(ThrobberPlacement);

void ThrobberPlacement::Describe(base::Type<ThrobberPlacement>& type)
{
    type.Base<Component>().Field("Sign", &ThrobberPlacement::Sign).Field("Places", &ThrobberPlacement::Places);
}

void ThrobberPlacement::OnEnabled()
{
    _enabledAt = base::Clock::Seconds();
    _place = nullptr;
    _besideFrames = false;
    _wordsUnderSince = Never;
    Choose();
}

void ThrobberPlacement::LateTick()
{
    const double now = base::Clock::Seconds();
    if (now - _enabledAt < Unseen || now - _chosenAt >= ChoiceInterval)
        Choose();
}

void ThrobberPlacement::Choose()
{
    _chosenAt = base::Clock::Seconds();
    if (!Sign || Places.IsEmpty() || !Places.All([](const Ref<RectTransform>& place) { return place; }))
        return;
    engine::UpdateLayout();
    const Footprint footprint = MeasureFootprint();
    const List<Shown> controls = ControlsUnderPlaces();
    const List<engine::Rect> frames = FramesOnScreen(footprint);
    // A window's frame and its title come over the screen beneath, and the sign must not lie over them any more than
    // over a control.
    const auto isHeld = [&](const Ref<RectTransform>& place) {
        const engine::Rect drawn = footprint.At(engine::ScreenRectOf(place));
        return HoldsControl(drawn, controls)
            || frames.Any([&](const engine::Rect& frame) { return frame.Overlaps(drawn); });
    };
    const List<engine::Rect> words = WordsOnPlaces();
    const auto holdsWords = [&](const Ref<RectTransform>& place) {
        const engine::Rect drawn = footprint.At(engine::ScreenRectOf(place));
        return words.Any([&](const engine::Rect& word) { return word.Overlaps(drawn); });
    };
    // Words that stay under the sign are the screen's own, not a passing number or banner, as when a battle's results
    // come while it shows: it moves off them once a place is free.
    _wordsUnderSince = _place && holdsWords(_place) ? std::min(_wordsUnderSince, _chosenAt) : Never;
    const bool wordsStayed = _chosenAt - _wordsUnderSince >= WordsStay
        && Places.Any([&](const auto& place) { return !holdsWords(place) && !isHeld(place); });
    // A sign that moved whenever words came and went would draw the eye; once seen, it moves only off a control or a
    // frame that comes under it, off words that stay, and from beside the windows once they have gone.
    if (_place && _chosenAt - _enabledAt >= Unseen && !isHeld(_place) && !wordsStayed
        && !(_besideFrames && frames.IsEmpty()))
        return;
    _besideFrames = !frames.IsEmpty();
    // Words that a passing number or banner brings may hold every place for a moment; a control must never be held,
    // and a frame only where frames hold every place.
    Ref<RectTransform> place = Places.Find([&](const auto& place) { return !holdsWords(place) && !isHeld(place); });
    if (!place)
        place = Places.Find([&](const auto& place) { return !isHeld(place); });
    if (!place)
        place = Places.Find(
            [&](const auto& place) { return !HoldsControl(footprint.At(engine::ScreenRectOf(place)), controls); });
    Place(place ? place : Places.front());
}

void ThrobberPlacement::Place(const Ref<RectTransform>& place)
{
    _place = place;
    Sign->SetAnchors(place->AnchorMin(), place->AnchorMax());
    Sign->SetPivot(place->Pivot());
    Sign->SetSizeDelta(place->SizeDelta());
    Sign->SetAnchoredPosition(place->AnchoredPosition());
    // A narrow place takes a smaller sign.
    Sign->Object()->SetLocalScale(place->Object()->LocalScale());
}

engine::Rect ThrobberPlacement::Footprint::At(const engine::Rect& place) const
{
    return {place.x + Min.x * place.width, place.y + Min.y * place.height, (Max.x - Min.x) * place.width,
        (Max.y - Min.y) * place.height};
}

ThrobberPlacement::Footprint ThrobberPlacement::MeasureFootprint() const
{
    const engine::Rect sign = engine::ScreenRectOf(Sign);
    const engine::Rect drawn = engine::DrawnRectOf(Sign->Object());
    if (sign.IsEmpty() || drawn.IsEmpty())
        return {};
    return {.Min = (drawn.Min() - sign.Min()) / sign.Size(),
        .Max = (drawn.Max() - sign.Min()) / sign.Size(),
        .Height = drawn.height};
}

List<engine::Rect> ThrobberPlacement::FramesOnScreen(const Footprint& footprint) const
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    if (!windows)
        return {};
    // Kept a little apart from the sign, which would look stuck to a frame's edge or ribbon.
    const float gap = footprint.Height * FrameGap;
    List<engine::Rect> frames;
    for (const UILayer layer : {UILayer::POPUP, UILayer::DIALOGUE, UILayer::CRITICAL}) {
        const Ref<SceneObject> root = windows->LayerRoot(layer);
        if (!root)
            continue;
        for (const Ref<WindowController>& window : engine::FindComponents<WindowController>()) {
            if (!window->Object()->IsChildOf(root))
                continue;
            if (const Ref<SceneObject> frame = window->Object()->FindChild("Frame")) {
                const engine::Rect drawn = engine::DrawnRectOf(frame);
                if (!drawn.IsEmpty())
                    frames.Add({drawn.x - gap, drawn.y - gap, drawn.width + 2 * gap, drawn.height + 2 * gap});
            }
        }
    }
    return frames;
}

List<ThrobberPlacement::Shown> ThrobberPlacement::ControlsUnderPlaces() const
{
    const List<engine::Rect> places
        = Places.Map([](const Ref<RectTransform>& place) { return engine::ScreenRectOf(place); });
    List<Shown> shown;
    for (const Ref<engine::Control>& control : engine::FindComponents<engine::Control>()) {
        if (!control->IsEnabled() || !control->IsInteractable() || IsWaiting(control->Object()))
            continue;
        // A control takes taps wherever its graphics lie, its hit areas among them: the hub's tree is one.
        engine::Rect pixels = engine::ScreenRectOf(control->Object());
        for (const Ref<engine::Graphic>& graphic : control->GetComponentsInChildren<engine::Graphic>())
            pixels = pixels.Union(engine::ScreenRectOf(graphic->Object()));
        if (places.Any([&](const engine::Rect& place) { return place.Overlaps(pixels); }))
            shown.Add({control, pixels});
    }
    return shown;
}

List<engine::Rect> ThrobberPlacement::WordsOnPlaces() const
{
    const List<engine::Rect> places
        = Places.Map([](const Ref<RectTransform>& place) { return engine::ScreenRectOf(place); });
    List<engine::Rect> words;
    for (const engine::DrawnGraphic& drawn : engine::DrawnGraphics()) {
        const Ref<SceneObject> object = drawn.Drawn->Object();
        if (!dynamic_cast<const engine::Text*>(drawn.Drawn.Get()) || IsWaiting(object)
            || !places.Any([&](const engine::Rect& place) { return place.Overlaps(drawn.Pixels); }))
            continue;
        if (!IsHidden(object, drawn.Pixels.Center()))
            words.Add(drawn.Pixels);
    }
    return words;
}

bool ThrobberPlacement::HoldsControl(const engine::Rect& place, const List<Shown>& controls) const
{
    for (const Shown& shown : controls) {
        const engine::Rect overlap = shown.Pixels.Intersection(place);
        if (overlap.IsEmpty())
            continue;
        for (const float x : Probes) {
            for (const float y : Probes) {
                if (Reaches(overlap.Min() + Vec2(x, y) * overlap.Size(), shown.Control))
                    return true;
            }
        }
    }
    return false;
}

bool ThrobberPlacement::Reaches(Vec2 point, const Ref<engine::Control>& control) const
{
    for (const engine::PointerHit& hit : engine::HitTester::HitsAt(point)) {
        if (!hit.Object || IsWaiting(hit.Object))
            continue;
        return engine::FindHandler<engine::IPressHandler>(hit.Object) == control->Object();
    }
    return false;
}

bool ThrobberPlacement::IsHidden(const Ref<SceneObject>& object, Vec2 point) const
{
    const Ref<WindowController> own = object->GetComponentInParent<WindowController>();
    for (const engine::PointerHit& hit : engine::HitTester::HitsAt(point)) {
        if (!hit.Object || IsWaiting(hit.Object))
            continue;
        const Ref<WindowController> window = hit.Object->GetComponentInParent<WindowController>();
        return window && window != own;
    }
    return false;
}

bool ThrobberPlacement::IsWaiting(const Ref<SceneObject>& object) const
{
    // The throbbers and their input blocker lie beside this window, over everything that waits.
    const Ref<SceneObject> waiting = Object()->Parent() ? Object()->Parent() : Object();
    return object == waiting || object->IsChildOf(waiting);
}

}  // namespace QEL::Stavik::UI
