#include "progression/tutorial/ftue_component.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/game_events_manager.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_hit_tester.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/battle/cards/ability_base.h"
#include "ui/battle/widgets/enemy_ui_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace QEL::FTE {

namespace {

constexpr char CardEquipped[] = "FTE_ABILITY_EQUIPPED";

// The dimmer sorts with the rest of the interface, at 0.
constexpr int AnchorSortOrder = 3;
constexpr int ArrowSortOrder = 5;
/// How far the dimmer's round hole reaches out round what a map's medallion draws, from its middle: what it draws lies
/// where the hole's soft edge has not yet begun.
constexpr float HoleReach = 1.3f;
/// How far, in canvas units, the soft edge of a plate's hole reaches out round it at most: as far as the border of its
/// picture.
constexpr float PlateRim = 24;

/// What an object and its parts draw, on the screen. A plate's button takes taps a little beyond its picture, unseen,
/// so only the round hole counts hit areas in: a medallion's is the medallion.
engine::Rect DrawnBy(const Ref<SceneObject>& object, bool withHitAreas)
{
    engine::Rect drawn;
    if (!object)
        return drawn;
    for (const Ref<SceneObject>& part : object->SelfAndDescendants(engine::ActiveOnly)) {
        const auto graphic = part->GetComponent<engine::Graphic>();
        if (!graphic || !graphic->IsEnabled() || (!withHitAreas && dynamic_cast<const engine::HitArea*>(graphic.Get())))
            continue;
        const engine::Rect place = engine::ScreenRectOf(part);
        drawn = drawn.IsEmpty() ? place : place.IsEmpty() ? drawn : drawn.Union(place);
    }
    return drawn;
}

/// How far apart two rectangles lie along the axis on which they lie furthest apart; 0 where they overlap.
float Gap(const engine::Rect& one, const engine::Rect& other)
{
    const Vec2 apart = glm::max(one.Min() - other.Max(), other.Min() - one.Max());
    return std::max({apart.x, apart.y, 0.0f});
}

/// The pieces of the unit square, from rows of cells between the holes' edges, that no hole covers.
List<engine::Rect> DarkPieces(const List<engine::Rect>& holes)
{
    std::vector<float> xs{0, 1};
    std::vector<float> ys{0, 1};
    for (const engine::Rect& hole : holes) {
        for (const Vec2& corner : {hole.Min(), hole.Max()}) {
            xs.push_back(glm::clamp(corner.x, 0.0f, 1.0f));
            ys.push_back(glm::clamp(corner.y, 0.0f, 1.0f));
        }
    }
    for (std::vector<float>* lines : {&xs, &ys}) {
        std::ranges::sort(*lines);
        lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
    }
    List<engine::Rect> pieces;
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        engine::Rect run;
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            const engine::Rect cell = engine::Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            if (holes.Any([&](const engine::Rect& hole) { return hole.Contains(cell.Center()); })) {
                if (!run.IsEmpty())
                    pieces.Add(std::exchange(run, {}));
            } else {
                run = run.IsEmpty() ? cell : run.Union(cell);
            }
        }
        if (!run.IsEmpty())
            pieces.Add(run);
    }
    return pieces;
}

/// Where the dimmer's holes stand, as shares of its rectangle from its bottom left, and how far each plate's soft edge
/// reaches, in canvas units.
struct HolePlaces {
    List<engine::Rect> Shares;
    List<float> Rims;
};

/// Each hole fades from open to dark round what it leaves `open`, which its middle holds whole. The round one reaches
/// out from the medallion's middle; a plate's edge keeps clear of its neighbours', so that the ground between two
/// counters stays dark.
HolePlaces HolesFor(const List<engine::Rect>& open, const engine::Rect& whole, float pixelsPerUnit, bool round)
{
    HolePlaces places;
    for (int index = 0; index < open.Count(); ++index) {
        const engine::Rect& place = open[index];
        engine::Rect hole;
        if (round) {
            const Vec2 reach = place.Size() * 0.5f * HoleReach;
            hole = engine::Rect::FromCorners(place.Center() - reach, place.Center() + reach);
            places.Rims.Add(0);
        } else {
            float rim = PlateRim * pixelsPerUnit;
            for (int other = 0; other < open.Count(); ++other) {
                if (other != index)
                    rim = std::min(rim, Gap(place, open[other]) / 2);
            }
            hole = engine::Rect::FromCorners(place.Min() - Vec2(rim), place.Max() + Vec2(rim));
            places.Rims.Add(rim / pixelsPerUnit);
        }
        places.Shares.Add(engine::Rect::FromCorners(
            (hole.Min() - whole.Min()) / whole.Size(), (hole.Max() - whole.Min()) / whole.Size()));
    }
    return places;
}

Ref<SceneObject> CreateOn(UILayer layer, std::string_view path)
{
    const Ref<SceneObject> object = UIManager::LoadPrefab(path);
    WindowsManager::Instance()->AddToCanvas(object, layer);
    return object;
}

void SortAt(const Ref<engine::Canvas>& canvas, int order)
{
    canvas->OverrideSorting = true;
    canvas->SortingOrder = order;
}

}  // namespace

void FtueComponent::Describe(base::Type<FtueComponent>& type)
{
    type.Base<Component>().Field("Id", &FtueComponent::Id).Field("WorldObject", &FtueComponent::WorldObject);
}

void FtueComponent::OnStarted()
{
    _button = GetComponentInChildren<engine::Button>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _idPrefix = Id;
    RegisterComponent();
}

void FtueComponent::OnEnabled()
{
    if (_isRegistered)
        FtueManager::Instance()->OnComponentShown(*this);
}

bool FtueComponent::IsLive() const
{
    if (IsDoomed() || !IsActiveAndEnabled())
        return false;
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        if (object->IsDoomed())
            return false;
        if (const auto window = object->GetComponent<WindowController>(); window && window->IsClosing())
            return false;
    }
    return true;
}

void FtueComponent::OnDestroyed()
{
    Unregister();
    HideInstruction();
}

void FtueComponent::RegisterComponent()
{
    if (const auto card = GetComponent<AbilityBase>()) {
        if (!card->GetCardData())
            return;
        Id += "_" + card->GetCardData()->Id();
    } else if (const auto bar = GetComponent<::UI::EnemyUIController>()) {
        Id += "_" + bar->ID();
    }

    _isRegistered = true;
    FtueManager::Instance()->RegisterComponent(Id, this);
}

void FtueComponent::Unregister()
{
    // Otherwise the id may be another anchor's.
    if (std::exchange(_isRegistered, false))
        FtueManager::Instance()->UnregisterComponent(Id);
}

void FtueComponent::ResetId()
{
    if (_idPrefix.empty())
        return;  // It has not started, and will register when it does.

    Unregister();
    Id = _idPrefix;
    RegisterComponent();
}

void FtueComponent::ShowInstruction(const Ptr<FTEData>& data)
{
    _step = data;
    if (_canvasGroup)
        _canvasGroup->IgnoreParentGroups = true;

    AwaitUse();
    if (data->ShowMask)
        ShowDimmer();
    if (data->ShowArrow)
        ShowArrow();
    _wordsCame = false;
    ComeInWithTheWords();
}

void FtueComponent::ComeInWithTheWords()
{
    if (!_step || _wordsCame)
        return;
    const float shown = FtueManager::Instance()->StepWordsShown();
    _wordsCame = shown >= 1;
    for (const Ref<SceneObject>& part : {_dimmer, _arrow}) {
        if (const auto group = part ? part->GetComponent<engine::CanvasGroup>() : nullptr)
            group->Alpha = shown;
    }
}

void FtueComponent::AwaitUse()
{
    if (!_button)
        return FtueManager::Instance()->RegisterScreenAction(WhileAlive(this, [this] { OnAction(); }));
    if (const auto card = GetComponent<AbilityBase>(); card && WorldObject)
        return ShowDragFinger(*card);

    // Ahead of the screen's own action, so that the next step already listens for what that sends.
    _button->Clicked.AddFirst(this, &FtueComponent::OnAction);
    if (WorldObject)
        TakeOwnCanvas();
}

void FtueComponent::ShowDragFinger(const AbilityBase& card)
{
    const bool isCompanion = card.GetCardData()->GetCardType() == ICardType::COMPANION;
    _finger = CreateOn(
        UILayer::SCREEN, isCompanion ? "UI/16.0_FTUE/TutorialFinger_Companion" : "UI/16.0_FTUE/TutorialFinger");
    PlaceFinger();
    // The lock stops the hits of the world's canvases, and the card is dragged over one.
    TakeOwnCanvas();
    GameEventsManager::Instance()->RegisterListener(CardEquipped, this, &FtueComponent::OnAction);
}

void FtueComponent::TakeOwnCanvas()
{
    // The step before may have just given them up.
    for (const Ref<Component>& old : List<Ref<Component>>{_hitTester, _canvas}) {
        if (old && old->IsDoomed())
            DestroyImmediate(old);
    }
    _canvas = GetOrAddComponent<engine::Canvas>();
    _hitTester = GetOrAddComponent<engine::CanvasHitTester>();
    _hitTester->PassesLock = true;
}

void FtueComponent::ShowDimmer()
{
    _dimmer = CreateOn(UILayer::DIALOGUE, "UI/16.0_FTUE/FTEDimmer");
    const Ref<WindowController> popup = WindowsManager::Instance()->TopWindow(UILayer::POPUP);
    if (const auto scaler = WorldObject ? GetComponentInParent<engine::CanvasScaler>() : nullptr) {
        _dimmer->SetParent(scaler->Object(), KeepPose::Local);
    } else if (popup && Object()->IsChildOf(popup->Object())) {
        // On a popup the words speak of what it shows, such as the rewards or the chest that its button is for: the
        // dimmer lies under the popup and darkens what lies around it, and the pointer shows which button to press.
        _dimmer->SetParent(popup->Object(), KeepPose::Local);
        _dimmer->SetAsFirstSibling();
        // The counters of the top bars behind it are what the player reads before spending, as on a chest that
        // opens at once for emeralds: the popup's own shade alone lies over their plates, as it does outside the
        // tutorial. The rest of the bar, whose shade spans the screen, stays dimmed.
        for (ITopBar* const top : ITopBar::All()) {
            if (const auto* bar = dynamic_cast<const Component*>(top); bar && bar->IsActiveAndEnabled()) {
                for (const Ref<SceneObject>& plate : top->CounterPlates())
                    _openCounters.AddUnique(plate);
            }
        }
        if (!_openCounters.IsEmpty())
            CutHoles(false);
    } else {
        _dimmer->SetAsFirstSibling();
    }

    TakeOwnCanvas();
    SortAt(_canvas, AnchorSortOrder);
    // A sorting order lifts the anchor only above what its own canvas draws. One that another camera films, as a
    // map's medallion, lies under the whole interface, so the dimmer leaves its place open instead.
    if (const auto root = engine::Canvas::RootOf(Object()); root && root != engine::Canvas::RootOf(_dimmer) && !_cut)
        CutHoles(true);
}

void FtueComponent::CutHoles(bool round)
{
    _cut = true;
    _holesRound = round;
    _dimmer->GetComponent<engine::Image>()->SetEnabled(false);
    PlaceHoles();
}

void FtueComponent::PlaceHoles()
{
    if (!_cut)
        return;
    // Shares of the dimmer's rectangle, from its bottom left; the map's camera may still be on its way.
    const engine::Rect whole = engine::ScreenRectOf(_dimmer);
    const float units = engine::RectTransform::Of(_dimmer)->Area().width;
    if (whole.IsEmpty() || units <= 0)
        return;
    const HolePlaces holes = HolesFor(OpenPlaces(), whole, whole.width / units, _holesRound);
    ShowHoles(holes.Shares, holes.Rims);
    ShowPanes(holes.Shares);
}

List<engine::Rect> FtueComponent::OpenPlaces() const
{
    // All that it and its parts draw, as its own canvas would lift them: a medallion's ribbon reaches out of its
    // button. On a popup, what each of the counters' plates behind it draws, which it leaves open.
    List<engine::Rect> open;
    for (const Ref<SceneObject>& part : _openCounters.IsEmpty() ? List<Ref<SceneObject>>{Object()} : _openCounters) {
        if (const engine::Rect drawn = DrawnBy(part, _holesRound); !drawn.IsEmpty())
            open.Add(drawn);
    }
    // Plates that touch open as one.
    for (int first = 0; first < open.Count(); ++first) {
        for (int second = first + 1; second < open.Count(); ++second) {
            if (open[first].Overlaps(open[second])) {
                open[first] = open[first].Union(open[second]);
                open.RemoveAt(second);
                second = first;
            }
        }
    }
    return open;
}

void FtueComponent::ShowHoles(const List<engine::Rect>& shares, const List<float>& rims)
{
    const Ref<SceneObject> model = _dimmer->FindChild(_holesRound ? "Hole" : "PlateHole");
    while (model && _holes.Count() < shares.Count())
        _holes.Add(engine::RectTransform::Of(_holes.IsEmpty() ? model : Instantiate(model, _dimmer)));
    for (int index = 0; index < _holes.Count(); ++index) {
        const bool shown = index < shares.Count();
        _holes[index]->Object()->SetActive(shown);
        if (!shown)
            continue;
        _holes[index]->SetAnchors(shares[index].Min(), shares[index].Max());
        _holes[index]->SetOffsets(Vec2(0), Vec2(0));
        if (!_holesRound)
            _holes[index]->Object()->GetComponent<engine::Image>()->SetSliceScale(rims[index] / PlateRim);
    }
}

void FtueComponent::ShowPanes(const List<engine::Rect>& shares)
{
    // Panes darken the rest of the screen, up to the holes.
    const List<engine::Rect> pieces = DarkPieces(shares);
    const Ref<engine::Image> dark = _dimmer->GetComponent<engine::Image>();
    while (_dimmerPanes.Count() < pieces.Count()) {
        const Ref<SceneObject> pane = SceneObject::Create("Pane", _dimmer);
        const Ref<engine::Image> image = pane->AddComponent<engine::Image>();
        image->SetColor(dark->GetColor());
        image->TakesHits = dark->TakesHits;
        _dimmerPanes.Add(engine::RectTransform::Of(pane));
    }
    for (int index = 0; index < _dimmerPanes.Count(); ++index) {
        const bool shown = index < pieces.Count();
        _dimmerPanes[index]->Object()->SetActive(shown);
        if (shown) {
            _dimmerPanes[index]->SetAnchors(pieces[index].Min(), pieces[index].Max());
            _dimmerPanes[index]->SetOffsets(Vec2(0), Vec2(0));
        }
    }
}

void FtueComponent::ShowArrow()
{
    std::string path = _button ? "UI/16.0_FTUE/FTE_finger_right" : "UI/Widgets/FtueArrow";
    if (_button && !_step->TemplateToLoad.empty())
        path = ConstantsManager::CM::UI_FTUE_DIR + _step->TemplateToLoad;

    _arrow = CreateOn(UILayer::DIALOGUE, path);
    if (_step->ShowMask)
        SortAt(_arrow->GetOrAddComponent<engine::Canvas>(), ArrowSortOrder);
    SetArrowPosition();
}

Vec3 FtueComponent::PointOnInterface() const
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    if (engine::Canvas::RootOf(Object()))
        return windows->ScreenToUIPoint(Vec3(engine::ScreenRectOf(Object()).Center(), 0));
    return WorldObject ? windows->SuperCamToUICam(Object()->Position()) : Object()->Position();
}

void FtueComponent::PlaceFinger()
{
    // The drag starts on the card, wherever its page has put it.
    if (_finger)
        _finger->SetLocalPosition(Vec3(Vec2(_finger->Parent()->InverseTransformPoint(PointOnInterface())), 0));
}

void FtueComponent::SetArrowPosition()
{
    PlaceFinger();
    if (!_arrow)
        return;

    const float degrees = static_cast<float>(_step->rotation);
    const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    const Vec2 anchor(_arrow->Parent()->InverseTransformPoint(PointOnInterface()));
    _arrow->SetLocalEulerAngles({0, 0, 360 - degrees});
    _arrow->SetLocalPosition(Vec3(anchor + direction * _step->radius, 0));
}

void FtueComponent::OnAction()
{
    if (WorldObject && _button && !_button->IsInteractable())
        return;

    HideInstruction();
    FtueManager::Instance()->OnComponentAction(Id);
}

void FtueComponent::HideInstruction()
{
    if (!std::exchange(_step, {}))
        return;

    if (_button)
        _button->Clicked.Remove(this, &FtueComponent::OnAction);
    else
        FtueManager::Instance()->UnregisterScreenAction();
    if (_finger)
        GameEventsManager::Instance()->UnregisterListener(CardEquipped, this, &FtueComponent::OnAction);
    if (_canvasGroup)
        _canvasGroup->IgnoreParentGroups = false;

    Destroy(std::exchange(_arrow, {}));
    Destroy(std::exchange(_finger, {}));
    Destroy(std::exchange(_dimmer, {}));
    _dimmerPanes.Clear();
    _holes.Clear();
    _cut = false;
    _openCounters.Clear();
    Destroy(_hitTester);
    Destroy(_canvas);
}

}  // namespace QEL::FTE
