#include "progression/tutorial/ftue_component.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/game_events_manager.h"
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
            CutHole(false);
    } else {
        _dimmer->SetAsFirstSibling();
    }

    TakeOwnCanvas();
    SortAt(_canvas, AnchorSortOrder);
    // A sorting order lifts the anchor only above what its own canvas draws. One that another camera films, as a
    // map's medallion, lies under the whole interface, so the dimmer leaves its place open instead.
    if (const auto root = engine::Canvas::RootOf(Object());
        root && root != engine::Canvas::RootOf(_dimmer) && _dimmerPanes.IsEmpty())
        CutHole(true);
}

void FtueComponent::CutHole(bool round)
{
    const Ref<engine::Image> whole = _dimmer->GetComponent<engine::Image>();
    for (const char* side : {"Below", "Above", "Left", "Right"}) {
        const Ref<SceneObject> pane = SceneObject::Create(side, _dimmer);
        const Ref<engine::Image> image = pane->AddComponent<engine::Image>();
        image->SetColor(whole->GetColor());
        image->TakesHits = whole->TakesHits;
        _dimmerPanes.Add(engine::RectTransform::Of(pane));
    }
    whole->SetEnabled(false);
    if (const Ref<SceneObject> hole = round ? _dimmer->FindChild("Hole") : nullptr) {
        hole->SetActive(true);
        _hole = engine::RectTransform::Of(hole);
    }
    PlaceHole();
}

void FtueComponent::PlaceHole()
{
    if (_dimmerPanes.IsEmpty())
        return;
    // Shares of the dimmer's rectangle, from its bottom left; the map's camera may still be on its way.
    const engine::Rect whole = engine::ScreenRectOf(_dimmer);
    // All that it and its parts draw, as its own canvas would lift them: a medallion's ribbon reaches out of its
    // button. On a popup, all that the counters' plates behind it draw, which it leaves open.
    engine::Rect drawn;
    List<Ref<SceneObject>> parts;
    for (const Ref<SceneObject>& open : _openCounters.IsEmpty() ? List<Ref<SceneObject>>{Object()} : _openCounters) {
        if (open)
            parts.AddRange(open->SelfAndDescendants(engine::ActiveOnly));
    }
    for (const Ref<SceneObject>& part : parts) {
        const auto graphic = part->GetComponent<engine::Graphic>();
        if (!graphic || !graphic->IsEnabled())
            continue;
        const engine::Rect place = engine::ScreenRectOf(part);
        drawn = drawn.IsEmpty() ? place : place.IsEmpty() ? drawn : drawn.Union(place);
    }
    // The hole is round, and fades from open to dark round what it leaves open, which its middle holds whole: a
    // rectangle with hard edges would frame the map about a round medallion.
    const Vec2 reach = drawn.Size() * 0.5f * (_hole ? HoleReach : 1.0f);
    const engine::Rect hole
        = drawn.IsEmpty() ? drawn : engine::Rect::FromCorners(drawn.Center() - reach, drawn.Center() + reach);
    Vec2 low(0);
    Vec2 high(0);
    if (!whole.IsEmpty() && !hole.IsEmpty()) {
        low = (hole.Min() - whole.Min()) / whole.Size();
        high = (hole.Max() - whole.Min()) / whole.Size();
    }
    if (_hole) {
        _hole->SetAnchors(low, high);
        _hole->SetOffsets(Vec2(0), Vec2(0));
    }
    // The panes darken the rest of the screen, up to the hole.
    low = glm::clamp(low, Vec2(0), Vec2(1));
    high = glm::clamp(high, Vec2(0), Vec2(1));
    const std::pair<Vec2, Vec2> sides[]
        = {{{0, 0}, {1, low.y}}, {{0, high.y}, {1, 1}}, {{0, low.y}, {low.x, high.y}}, {{high.x, low.y}, {1, high.y}}};
    for (int index = 0; index < _dimmerPanes.Count(); ++index) {
        _dimmerPanes[index]->SetAnchors(sides[index].first, sides[index].second);
        _dimmerPanes[index]->SetOffsets(Vec2(0), Vec2(0));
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
    _hole = {};
    _openCounters.Clear();
    Destroy(_hitTester);
    Destroy(_canvas);
}

}  // namespace QEL::FTE
