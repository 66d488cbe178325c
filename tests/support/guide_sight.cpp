#include "tests/support/guide_sight.h"

#include "battle/actors/actor_controller.h"
#include "client/data/tables/all_tables.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "fx/actor/actor_animation_control.h"
#include "progression/tutorial/ftue_component.h"
#include "progression/tutorial/ftue_manager.h"
#include "tools/drive/player_view.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

#include <fmt/format.h>
#include <functional>
#include <unordered_map>

namespace {

std::string Pixels(const engine::Rect& place)
{
    return fmt::format("{:.0f},{:.0f},{:.0f},{:.0f}", place.x, place.y, place.width, place.height);
}

/// The anchor that a step has taken: a live one of its ids, or of an id that the registry numbered on.
Ref<SceneObject> AnchorShown(const FTEData& step, drive::PlayerView& view)
{
    Ref<SceneObject> anchor;
    bool shown = false;
    for (const Ref<FtueComponent>& component : engine::FindComponents<FtueComponent>()) {
        const bool named = step.ComponentIDs.Any([&](const std::string& id) {
            const std::string_view rest
                = std::string_view(component->Id).substr(std::min(id.size(), component->Id.size()));
            return component->Id == id
                || (rest.size() > 1 && rest[0] == '_' && std::ranges::all_of(rest.substr(1), ::isdigit)
                    && component->Id.starts_with(id));
        });
        // Of a step that names several, the one that it shows on, as a card of the hand among the others.
        if (named && !shown && component->IsLive() && view.Sees(component->Object())
            && engine::Canvas::RootOf(component->Object())) {
            anchor = component->Object();
            shown = component->IsShowingStep();
        }
    }
    return anchor;
}

/// The fighters on the stage, and a hero on show; none that the camera has come so close to that it fills the screen.
void AddFigures(GuideSight& sight, const std::function<bool(const engine::Rect&)>& isVeil)
{
    for (const Ref<ActorController>& actor : engine::FindComponents<ActorController>()) {
        if (const engine::Rect drawn = actor->ScreenRect(); !drawn.IsEmpty() && !isVeil(drawn))
            sight.Figures.Add({fmt::format("the figure of {}", actor->Object()->Path()), drawn});
    }
    // And a hero on show, as in the heroes screen.
    for (const Ref<ActorAnimationControl>& model : engine::FindComponents<ActorAnimationControl>()) {
        if (const engine::Rect drawn = engine::ScreenRectOfMeshes(model->Object());
            !model->GetComponentInParent<ActorController>() && !drawn.IsEmpty() && !isVeil(drawn))
            sight.Figures.Add({fmt::format("the figure of {}", model->Object()->Path()), drawn});
    }
}

/// Of the words, buttons and pictures under the roots that the player sees, what their masks leave: of a cell scrolled
/// half out of its list, the half that shows.
void ReadWords(GuideSight& sight, const List<Ref<SceneObject>>& roots, drive::PlayerView& view,
    const std::function<bool(const engine::Rect&)>& isVeil)
{
    std::unordered_map<Ref<SceneObject>, engine::Rect> open;
    std::unordered_map<Ref<SceneObject>, engine::Rect> pictures;
    for (const engine::DrawnGraphic& drawn : engine::DrawnGraphics()) {
        open[drawn.Drawn->Object()] = drawn.Open;
        if (drawn.Picture)
            pictures[drawn.Drawn->Object()] = drawn.Pixels;
        for (Ref<SceneObject> object = drawn.Drawn->Object()->Parent(); object; object = object->Parent()) {
            if (object->GetComponent<engine::Button>())
                open[object] = open[object].Union(drawn.Open);
        }
    }
    for (const Ref<SceneObject>& root : roots) {
        for (const Ref<SceneObject>& object : root->SelfAndDescendants(engine::ActiveOnly)) {
            if (!view.Sees(object))
                continue;
            if (const Ref<engine::Text> text = object->GetComponent<engine::Text>();
                text && !view.TextOf(object).empty()) {
                for (const engine::Rect& line : engine::ScreenLinesOf(*text)) {
                    if (const engine::Rect shown = line.Intersection(open[object]); !shown.IsEmpty())
                        sight.Words.Add(
                            {fmt::format("\"{}\" ({})", view.TextOf(object), object->Path()), shown, object});
                }
            }
            if (const auto picture = pictures.find(object); picture != pictures.end())
                sight.Pictures.Add({fmt::format("the picture {}", object->Path()), picture->second, object});
            const engine::Rect place = engine::ScreenRectOf(object);
            if (const engine::Rect shown = place.Intersection(open[object]);
                object->GetComponent<engine::Button>() && !isVeil(place) && !shown.IsEmpty())
                sight.Buttons.Add({object->Path(), shown});
        }
    }
}

}  // namespace

Ptr<FTEData> GuideSight::StepShown()
{
    const std::string funnel = FtueManager::Instance()->CurrentFunnelId();
    const size_t cut = funnel.rfind('_');
    if (cut == std::string::npos)
        return {};
    const auto steps = Tables()->FTE->GetFTESequence(funnel.substr(0, cut));
    const size_t index = std::stoul(funnel.substr(cut + 1)) - 1;
    return index < steps.size() ? steps[index] : nullptr;
}

GuideSight GuideSight::Now()
{
    GuideSight sight;
    const Ref<SceneObject> bubble = SceneObject::Find("DialogObject");
    const Ptr<FTEData> step = StepShown();
    drive::PlayerView view;
    if (!step || !bubble || !view.Sees(bubble))
        return sight;
    sight.Step = FtueManager::Instance()->CurrentFunnelId();
    for (const char* part : {"Bubble", "Presenter", "NamePlate"}) {
        const Ref<SceneObject> object = bubble->FindDescendant(part);
        if (object && view.Sees(object))
            sight.Guide.Add({part, engine::ScreenRectOf(object)});
    }

    const Ref<SceneObject> anchor = AnchorShown(*step, view);
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    const engine::Rect screen = engine::ScreenRectOf(windows->LayerRoot(UILayer::SCREEN));
    const auto isVeil
        = [&](const engine::Rect& place) { return place.width * place.height > screen.width * screen.height / 2; };
    // A veil that takes a tap anywhere is no button to read, nor what the step speaks of.
    if (anchor && !isVeil(engine::ScreenRectOf(anchor)))
        sight.Anchor.Add({anchor->Path(), engine::ScreenRectOf(anchor), anchor});

    List<Ref<SceneObject>> roots;
    const Ref<WindowController> popup = windows->TopWindow(UILayer::POPUP);
    if (popup && view.Sees(popup->Object()) && (!anchor || anchor->IsChildOf(popup->Object()))) {
        roots.Add(popup->Object());
        // And the top bars, whose counts a step on a popup may speak of, and which the player reads before spending:
        // the village's, or the one in the header of the screen behind.
        for (ITopBar* const top : ITopBar::All()) {
            if (const auto* bar = dynamic_cast<const Component*>(top); bar && bar->IsActiveAndEnabled())
                roots.AddUnique(bar->Object());
        }
    } else {
        roots.AddRange({windows->LayerRoot(UILayer::SCREEN), windows->LayerRoot(UILayer::OVERLAY)});
        // The pages of a book are a canvas of their own.
        for (const Ref<engine::Canvas>& canvas : engine::Canvas::Roots()) {
            if (canvas != windows->MainCanvas() && !bubble->IsChildOf(canvas->Object()))
                roots.Add(canvas->Object());
        }
        AddFigures(sight, isVeil);
    }
    ReadWords(sight, roots, view, isVeil);
    for (const Ref<SceneObject>& object :
        windows->LayerRoot(UILayer::DIALOGUE)->SelfAndDescendants(engine::ActiveOnly)) {
        const std::string& name = object->Name();
        if ((name.starts_with("FTE_finger") || name.starts_with("FtueArrow") || name.starts_with("TutorialFinger"))
            && view.Sees(object))
            sight.Pointers.Add({name, engine::ScreenRectOf(object), object});
    }
    return sight;
}

List<std::string> GuideSight::Hidden() const
{
    List<std::string> hidden;
    for (const Thing& part : Guide) {
        for (const List<Thing>* things : {&Words, &Buttons, &Pictures, &Anchor, &Pointers, &Figures}) {
            for (const Thing& thing : *things) {
                if (part.Place.Overlaps(thing.Place))
                    hidden.Add(fmt::format("{}: the {} ({}) lies over {} ({})", Step, part.What, Pixels(part.Place),
                        thing.What, Pixels(thing.Place)));
            }
        }
    }
    return hidden;
}
