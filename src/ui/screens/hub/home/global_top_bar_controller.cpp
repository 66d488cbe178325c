/*
 * Opens, hides and closes the top bar together with the bars that go with it, and answers taps on
 * its counters. The windows are held in static references, so one set is shared by all callers,
 * and an empty reference means that the window is not open. `OpenTopBar` fills them for either the
 * older or the newer hub layout, and `CloseTopBar` empties them again. While enabled, the bar
 * listens for changed user stats. The plus buttons lead to the store or the energy offer, by way
 * of a mode switch when the store is wanted outside the hub.
 */
#include "ui/screens/hub/home/global_top_bar_controller.h"

#include "app/recording/replay_kit_group_controller.h"
#include "app/recording/replay_manager.h"
#include "app/setup.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "progression/character_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/back_key/back_button_event_controller.h"
#include "ui/framework/effects/fx_ui_manager.h"
#include "ui/framework/effects/fx_ui_origin_controller.h"
#include "ui/framework/tooltips/tooltip_manager.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/hub/home/destinations.h"
#include "ui/screens/hub/home/hub_container_controller.h"
#include "ui/screens/hub/home/world_hud_bottom_bar_controller.h"
#include "ui/screens/hub/home/world_hud_side_bar_controller.h"
#include "ui/screens/hub/store/energy_upsell_popup_controller.h"
#include "ui/screens/hub/store/store_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

template<class Window>
void CloseAndForget(Ref<Window>& window)
{
    // The shared reference is emptied before `Close` runs, so code called during the closing
    // already finds no window there.
    if (const Ref<Window> open = std::exchange(window, nullptr))
        open->Close();
}

void Show(const Ref<WindowController>& window, bool on)
{
    if (window)
        window->Object()->SetActive(on);
}

// The search includes inactive objects, because the component has to be found even while its
// holder is hidden. `keep` is the reverse of the flag it sets: true means that disabling does not
// unregister the key.
void KeepBackKeyWhileHidden(const Ref<SceneObject>& root, bool keep)
{
    if (const auto backKey = root->GetComponentInChildren<BackButtonEventController>(engine::IncludeInactive))
        backKey->SetUnregisterOnDisable(!keep);
}

}  // namespace

void GlobalTopBarController::Describe(base::Type<GlobalTopBarController>& type)
{
    using Bar = GlobalTopBarController;
    // Optional fields may stay empty, so code that uses one has to check it first, as
    // `EnableBackButton` does.
    type.Base<WindowController>()
        .OptionalField("BackButton", &Bar::BackButton)
        .OptionalField("PlayerNameLabel", &Bar::PlayerNameLabel)
        .OptionalField("XPProgressionLabel", &Bar::XPProgressionLabel)
        .OptionalField("TeamLevelLabel", &Bar::TeamLevelLabel)
        .OptionalField("EnergyLabel", &Bar::EnergyLabel)
        .OptionalField("PVPEnergyLabel", &Bar::PVPEnergyLabel)
        .OptionalField("PremiumLabel", &Bar::PremiumLabel)
        .OptionalField("SoftCurrencyLabel", &Bar::SoftCurrencyLabel)
        .OptionalField("PrismCurrencyLabel", &Bar::PrismCurrencyLabel)
        .OptionalField("PlayerPortraitImage", &Bar::PlayerPortraitImage)
        .OptionalField("PlayerXPBar", &Bar::PlayerXPBar)
        .OptionalField("anim", &Bar::anim)
        .OptionalField("StatsGroup", &Bar::StatsGroup)
        .OptionalField("ReplayKitGroup", &Bar::ReplayKitGroup)
        .Method("OnBackButton", &Bar::OnBackButton)
        .Method("OnClickPlusGems", &Bar::OnClickPlusGems)
        .Method("OnClickPlusEssences", &Bar::OnClickPlusEssences)
        .Method("OnClickPlusEnergy", &Bar::OnClickPlusEnergy)
        .Method("OnTapEnergy", &Bar::OnTapEnergy)
        .Method("OnTapEmeralds", &Bar::OnTapEmeralds)
        .Method("OnTapEssences", &Bar::OnTapEssences)
        .Method("OnSelectCharacter", &Bar::OnSelectCharacter)
        .Method("OnClickReplayKit", &Bar::OnClickReplayKit);
}

Ref<GlobalTopBarController> GlobalTopBarController::OpenTopBar(std::string_view templatePath)
{
    if (!WindowsManager::Instance())
        return nullptr;

    // The template path counts only when no bar is open; a later call with another path keeps the
    // present bar and just refreshes it.
    if (!_topBar) {
        _topBar = WindowsManager::Open<GlobalTopBarController>(templatePath, UILayer::OVERLAY);
        // Makes the bar reachable as the current `ITopBar`; if opening failed, this sets none.
        SetCurrent(_topBar);
        if (_topBar)
            KeepBackKeyWhileHidden(_topBar->Object(), true);
    }
    if (_topBar)
        _topBar->Refresh();

    if (Setup::useOldHub)
        OpenOlderBars();
    else
        OpenHubButtons();
    return _topBar;
}

void GlobalTopBarController::OpenHubButtons()
{
    if (!_hubContainer)
        _hubContainer = WindowsManager::Open<HubContainerController>(CM::NEW_HUB_TEMPLATE, UILayer::OVERLAY);
    // Done on each call, not only after opening, since the container can outlast a change of mode
    // and its buttons depend on being in the hub.
    if (_hubContainer)
        _hubContainer->ToggleHubButtons(Destinations::InHub());
}

void GlobalTopBarController::OpenOlderBars()
{
    if (!_sideBar)
        _sideBar = WindowsManager::Open<WorldHUDSideBarController>(CM::WORLD_SIDE_BAR_TEMPLATE, UILayer::OVERLAY);
    if (!_bottomBar)
        _bottomBar = WindowsManager::Open<WorldHUDBottomBarController>(CM::WORLD_BOTTOM_BAR_TEMPLATE, UILayer::OVERLAY);
    // Both footer buttons start switched off at each `OpenTopBar`, so a mode that wants one has to
    // turn it on afterwards.
    if (_bottomBar) {
        _bottomBar->ToggleHubButton(false);
        _bottomBar->ToggleGachaButton(false);
    }
}

void GlobalTopBarController::CloseTopBar()
{
    // Withdrawn first, so that nobody gets hold of a bar that is about to close.
    SetCurrent(nullptr);
    CloseAndForget(_topBar);
    CloseAndForget(_sideBar);
    CloseAndForget(_bottomBar);
    if (_hubContainer)
        _hubContainer->ToggleHubButtons(true);
    CloseAndForget(_hubContainer);
}

void GlobalTopBarController::ToggleTopBar(bool on, bool includeHub)
{
    // Only the objects' active state changes. The windows stay open and their references stay set,
    // unlike in `CloseTopBar`.
    Show(_topBar, on);
    Show(_sideBar, on);
    Show(_bottomBar, on);
    if (includeHub)
        Show(_hubContainer, on);
}

void GlobalTopBarController::EnableBackButton(bool enable)
{
    if (!_topBar || !_topBar->BackButton)
        return;
    // The button's parent is switched, so whatever else sits in that holder appears and disappears
    // with it.
    const Ref<SceneObject> holder = _topBar->BackButton->Object()->Parent();
    holder->SetActive(enable);
    KeepBackKeyWhileHidden(holder, enable);
}

void GlobalTopBarController::ToggleHubButton(bool on)
{
    // The bottom bar is opened only for the older layout, so with the newer one this does nothing.
    if (_bottomBar)
        _bottomBar->ToggleHubButton(on);
}

void GlobalTopBarController::ToggleGachaButton(bool on)
{
    if (_bottomBar)
        _bottomBar->ToggleGachaButton(on);
}

void GlobalTopBarController::ToggleChapterButtons(bool on)
{
    // The reverse of the footer buttons: only the newer layout has this container.
    if (_hubContainer)
        _hubContainer->ToggleChapterMapButtons(on);
}

void GlobalTopBarController::OnCreated()
{
    WindowController::OnCreated();
    const bool inTutorial = FtueManager::Instance()->InTutorial();
    // Decided once, at creation; a tutorial that ends later does not bring the group back by
    // itself.
    if (ReplayKitGroup)
        ReplayKitGroup->Toggle(ReplayManager::IsReplaySystemAvailable() && !inTutorial);
}

void GlobalTopBarController::OnEnabled()
{
    // Paired with the removal in `OnDisabled`, which has to name the same event, object and
    // method. A disabled bar thus hears of no changes, which is why `Refresh` follows here.
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::USER_STATS_UPDATED, this, &GlobalTopBarController::OnStatsUpdated);
    // Reuses the widget when the bar is enabled again, instead of adding a second one.
    _timerWidget = Object()->GetOrAddComponent<TimerWidgetController>();
    Refresh();
}

void GlobalTopBarController::OnDisabled()
{
    GameEventsManager::Instance()->UnregisterListener(
        GameEventsConstants::USER_STATS_UPDATED, this, &GlobalTopBarController::OnStatsUpdated);
    if (_timerWidget)
        _timerWidget->StopAllRoutines();
}

void GlobalTopBarController::OnDestroyed()
{
    WindowController::OnDestroyed();
    // The origin was added to the canvas rather than under this bar, so it has to be destroyed
    // separately.
    if (_fxOriginCenter)
        Destroy(_fxOriginCenter->Object());
}

List<Ref<SceneObject>> GlobalTopBarController::CounterPlates() const
{
    List<Ref<SceneObject>> labels;
    for (const Ref<engine::Text>& label :
        {EnergyLabel, PVPEnergyLabel, PremiumLabel, SoftCurrencyLabel, PrismCurrencyLabel}) {
        // Hidden labels are left out, so they neither get a plate nor stop another label's climb.
        if (label && label->Object()->IsActiveInHierarchy())
            labels.Add(label->Object());
    }
    // A counter's plate is the largest of its label's holders that holds no other counter, below the bar itself.
    List<Ref<SceneObject>> plates;
    for (const Ref<SceneObject>& label : labels) {
        Ref<SceneObject> plate = label;
        // Take an energy label in box A and a gem label in box B, both in one row. From the energy
        // label the climb accepts A, then stops at the row because it also holds the gem label, so
        // A is the plate. If only one label is visible, the climb goes on to the bar's direct
        // child. A label directly under the bar is its own plate.
        for (Ref<SceneObject> up = plate->Parent(); up && up != Object(); up = up->Parent()) {
            bool another = false;
            for (const Ref<SceneObject>& other : labels)
                another = another || (other != label && other->IsChildOf(up));
            if (another)
                break;
            plate = up;
        }
        plates.Add(plate);
    }
    return plates;
}

void GlobalTopBarController::FlyToCounter(FXFlyingType type)
{
    // Loaded at the first flight and kept for later ones.
    if (!_fxOriginCenter) {
        const Ref<SceneObject> origin = UIManager::LoadPrefab(CM::FX_ORIGIN_CENTER);
        WindowsManager::Instance()->AddToCanvas(origin, UILayer::OVERLAY);
        _fxOriginCenter = origin->GetComponent<FXUIOriginController>();
    }
    FXUIManager::Instance()->PlayFlyingFX(type, _fxOriginCenter);
}

void GlobalTopBarController::OnHeroSelected(const std::string& id)
{
    // Selects before refreshing, so that the bar is redrawn for the new hero.
    CharacterManager::Instance()->SelectCharacterById(id);
    Refresh();
}

void GlobalTopBarController::Buy(StoreFilter filter)
{
    const auto closePopups = [] { WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP); };
    // Outside the hub the popups close only once the screen is covered, so the player does not see
    // them vanish.
    if (!Destinations::InHub())
        return Destinations::GoToStore(filter, closePopups);
    // Comes before opening the store, since closing the popup layer afterwards could take the
    // store down as well.
    closePopups();
    StoreController::Open(filter);
}

void GlobalTopBarController::OnClickPlusEnergy()
{
    const EnergyInfo energy = CurrentPlayer::Stat()->PVE();
    // At 10 of 10, or above it at 12 of 10, the player is told that energy is full; at 9 of 10 the
    // offer opens.
    if (energy.EnergyLeft() >= energy.MaxEnergy())
        return Alert::Tell("ID_9_5_3_UPSELL_MAX_ENERGY_HEADER", "ID_9_5_3_UPSELL_MAX_ENERGY_TEXT");
    if (const auto popup
        = WindowsManager::Open<EnergyUpsellPopupController>(CM::UPSELL_ENERGY_POPUP_TEMPLATE, UILayer::POPUP))
        popup->Init();
}

void GlobalTopBarController::OnTapEnergy()
{
    // Unlike the other two tooltips, this one is given a timer ID, that of the energy timer.
    TooltipManager::Instance()->ShowTooltip(
        "UI/Tooltips/GlobalTopBar_Tooltip_Energy", TooltipItemConfig{.TimerID = TooltipManager::TIMER_ID_ENERGY});
}

void GlobalTopBarController::OnTapEmeralds()
{
    TooltipManager::Instance()->ShowTooltip("UI/Tooltips/GlobalTopBar_Tooltip_Emeralds");
}

void GlobalTopBarController::OnTapEssences()
{
    TooltipManager::Instance()->ShowTooltip("UI/Tooltips/GlobalTopBar_Tooltip_Essence");
}

void GlobalTopBarController::OnSelectCharacter()
{
    WindowsManager::Open(CM::OPTIONS_TEMPLATE, UILayer::POPUP);
}

void GlobalTopBarController::OnClickReplayKit()
{
    ReplayManager::StartCaptureIntent();
}

}  // namespace UI
