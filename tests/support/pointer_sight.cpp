/*
 * Records where the tutorial's finger or arrow appears, then names what it lies over. Each
 * `Look()` widens two rectangles: `_drawn`, which is held against words and buttons, and `_whole`,
 * which is held against the window's edge. `Covered()` compares them with the interface as it
 * stands at the time of the call, so it belongs after the looks and while the same step is still
 * on screen.
 */
#include "tests/support/pointer_sight.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "progression/tutorial/ftue_component.h"
#include "tests/support/guide_sight.h"
#include "tools/drive/object_names.h"
#include "tools/drive/player_view.h"
#include "ui/framework/windows/main_ui_controller.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

#include <fmt/format.h>

namespace {

// Compared in full, with the suffix that a spawned copy bears.
constexpr const char* PointerNames[] = {"FTE_finger_right(Clone)", "FtueArrow(Clone)"};

// Gives the first pointer that the player can see, or none; an active one that is out of sight
// does not count.
Ref<SceneObject> PointerShown(drive::PlayerView& view)
{
    for (const Ref<SceneObject>& object : drive::ActiveObjects()) {
        const bool isPointer
            = std::ranges::any_of(PointerNames, [&](const char* name) { return object->Name() == name; });
        if (isPointer && view.Sees(object))
            return object;
    }
    return {};
}

/// The live anchors that the step shows names, nearest the pointer first.
Ref<SceneObject> AnchorNear(const engine::Rect& pointer)
{
    const Ptr<FTEData> step = GuideSight::StepShown();
    if (!step)
        return {};
    Ref<SceneObject> nearest;
    float distance = std::numeric_limits<float>::max();
    for (const Ref<FtueComponent>& component : engine::FindComponents<FtueComponent>()) {
        // The underscore keeps longer words apart: a step that names `hero` also takes `hero_2`,
        // but not `heroes`.
        const bool named = step->ComponentIDs.Any(
            [&](const std::string& id) { return component->Id == id || component->Id.starts_with(id + "_"); });
        // An anchor outside any canvas is passed over, since it has no place on the interface to
        // measure.
        if (!named || !component->IsLive() || !engine::Canvas::RootOf(component->Object()))
            continue;
        const float away = glm::distance(engine::ScreenRectOf(component->Object()).Center(), pointer.Center());
        if (away < distance)
            std::tie(nearest, distance) = std::pair(component->Object(), away);
    }
    return nearest;
}

// Tells a cover over the screen from an ordinary button, by area alone. On a canvas of 1000 by
// 2000, a place of 1000 by 1100 is a veil, while one of 1000 by 1000, exactly half, is not.
bool IsVeil(const engine::Rect& place)
{
    const engine::Rect screen = engine::ScreenRectOf(WindowsManager::Instance()->MainCanvas());
    return place.width * place.height > screen.width * screen.height / 2;
}

}  // namespace

void PointerSight::Look()
{
    drive::PlayerView view;
    const Ref<SceneObject> pointer = PointerShown(view);
    if (!pointer)
        return;
    // Joined to the earlier looks, so a pointer that moves is judged by all the ground it has
    // passed over.
    _drawn = _drawn.Union(engine::DrawnRectOf(pointer));
    for (const engine::DrawnGraphic& graphic : engine::DrawnGraphics()) {
        const Ref<SceneObject> object = graphic.Drawn->Object();
        // The pointer's picture may sit on its children, so their rectangles count as well.
        if (object == pointer || object->IsChildOf(pointer))
            _whole = _whole.Union(engine::ScreenRectOf(object));
    }
}

List<std::string> PointerSight::Covered() const
{
    List<std::string> covered;
    // No look has found a pointer, so there is nothing to judge. An empty list therefore also
    // comes back when no pointer was seen.
    if (_drawn.IsEmpty())
        return covered;
    // A hand cut off by the window's edge, or pressed against it, looks broken.
    const engine::Rect window = engine::ScreenRectOf(WindowsManager::Instance()->MainCanvas());
    constexpr float Clearance = 2;
    // In a window that spans 0 to 1000, the pointer must stay within 2 and 998; at 1 it counts as
    // touching the edge.
    const bool inside = _whole.x >= window.x + Clearance && _whole.y >= window.y + Clearance
        && _whole.Max().x <= window.Max().x - Clearance && _whole.Max().y <= window.Max().y - Clearance;
    if (!inside) {
        covered.Add(fmt::format("the edge of the window, which it reaches at {} {} {} {} in a window of {} by {}",
            _whole.x, _whole.y, _whole.width, _whole.height, window.width, window.height));
    }
    const Ref<SceneObject> anchor = AnchorNear(_drawn);
    const Ref<WindowController> popup = WindowsManager::Instance()->TopWindow(UILayer::POPUP);
    const bool onPopup = anchor && popup && anchor->IsChildOf(popup->Object());
    const auto layers = engine::FindComponent<QEL::Stavik::UI::MainUIController>();
    // What counts depends on where the step points. With the anchor on the top popup, only that
    // popup's objects do; with the anchor elsewhere, or none found, the rest of the interface
    // does.
    const auto inSight = [&](const Ref<SceneObject>& object) {
        if (onPopup)
            return object->IsChildOf(popup->Object());
        // Behind a popup, or what the tutorial itself shows, or a word that the game is waiting for the server, which
        // comes and goes with the connection.
        return !object->IsChildOf(layers->PopupLayer) && !object->IsChildOf(layers->DialogueLayer)
            && !object->IsChildOf(layers->LoadingLayer);
    };
    drive::PlayerView view;
    for (const Ref<SceneObject>& object : drive::ActiveObjects()) {
        if (!inSight(object) || !view.Sees(object))
            continue;
        const std::string text = view.TextOf(object);
        // The component is read only once there are words. Their ink is measured and not the
        // label's box, so a short word in a wide label is covered only where its letters are.
        if (!text.empty() && engine::ScreenInkOf(*object->GetComponent<engine::Text>()).Overlaps(_drawn))
            covered.Add(fmt::format("the words \"{}\" ({})", text, object->Path()));
        // Checked both ways, since the button may lie inside the anchor or hold it, and the
        // pointer is meant to touch that one. Words get no such pardon: they are tested before
        // this.
        const bool ofAnchor = anchor && (object->IsChildOf(anchor) || anchor->IsChildOf(object));
        if (!object->GetComponent<engine::Button>() || ofAnchor)
            continue;
        // A building of the village takes a tap all over, but shows only its sign. What is drawn takes a walk over
        // the whole interface to find: only a button's is measured.
        if (const engine::Rect place = engine::DrawnRectOf(object); !IsVeil(place) && place.Overlaps(_drawn))
            covered.Add(fmt::format("the button {}", object->Path()));
    }
    return covered;
}
