/*
 * Runs the popup for one chest: its name, rank, contents and the buttons that suit its state.
 * `Init` stores the chest and calls `Refresh`, which fills in the fixed parts and lets
 * `SetupChestState` choose the groups to show. A click goes out through the callback, and the
 * popup does not change the chest itself. The result comes back as an event to
 * `OnChestsRefreshed`, which swaps in the new config and refreshes. `_previousState` links the
 * two, as it tells whether the chest has changed since the last action.
 */
#include "ui/screens/social/chests/pvp_chest_info_popup_controller.h"

#include "base/format.h"
#include "base/log.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/store/inventory.h"
#include "client/data/tables/store/catalog_data.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/currency_text.h"
#include "progression/fyber_utils.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/screens/social/chests/pvp_chest_recipe.h"
#include "ui/screens/social/chests/pvp_chests_display_controller.h"

namespace UI {

using namespace GameEventsConstants;

namespace {

// Most groups are optional in the template, so an unset one is passed over.
void Show(const Ref<SceneObject>& group, bool shown = true)
{
    if (group)
        group->SetActive(shown);
}

}  // namespace

void PVPChestInfoPopupController::ButtonView::Describe(base::Type<ButtonView>& type)
{
    type.Field("ButtonBase", &ButtonView::ButtonBase)
        .OptionalField("TopText", &ButtonView::TopText)
        .OptionalField("BotText", &ButtonView::BotText);
}

void PVPChestInfoPopupController::Describe(base::Type<PVPChestInfoPopupController>& type)
{
    using Self = PVPChestInfoPopupController;
    type.Base<WindowController>()
        .OptionalField("_StartUnlockGroup", &Self::_StartUnlockGroup)
        .OptionalField("_UnlockingGroup", &Self::_UnlockingGroup)
        .OptionalField("_CantUnlockGroup", &Self::_CantUnlockGroup)
        .OptionalField("_ReadyGroup", &Self::_ReadyGroup)
        .OptionalField("_TimerGroup", &Self::_TimerGroup)
        .OptionalField("_UnlockingMessageGroup", &Self::_UnlockingMessageGroup)
        .Field("_ChestName", &Self::_ChestName)
        .Field("_ChestRank", &Self::_ChestRank)
        .Field("_BuyButton", &Self::_BuyButton)
        .Field("_WatchButton", &Self::_WatchButton)
        .Field("_ContentsScrollView", &Self::_ContentsScrollView)
        .Field("_ChestIcon", &Self::_ChestIcon)
        .Field("_TimerStateText", &Self::_TimerStateText)
        .Field("_Timer", &Self::_Timer)
        .Field("_UnlockImmediateBtnText", &Self::_UnlockImmediateBtnText)
        .Field("_WatchVideoTimer", &Self::_WatchVideoTimer)
        .OptionalField("_WatchVideoGroup", &Self::_WatchVideoGroup)
        .OptionalField("_BackgroundFXGroup", &Self::_BackgroundFXGroup)
        .OptionalField("_ForegroundFXGroup", &Self::_ForegroundFXGroup)
        .Field("_FxController", &Self::_FxController)
        .Method("OnClickStartUnlock", &Self::OnClickStartUnlock)
        .Method("OnClickPayToUnlock", &Self::OnClickPayToUnlock)
        .Method("OnClickOpen", &Self::OnClickOpen)
        .Method("OnClickWatch", &Self::OnClickWatch);
}

void PVPChestInfoPopupController::OnCreated()
{
    WindowController::OnCreated();
    _ContentsScrollView->SetDelegate(this);
    const Ref<GameEventsManager> events = GameEventsManager::Instance();
    events->RegisterListener(LATEST_PVP_CHEST_SLOTS, this, &PVPChestInfoPopupController::OnChestsRefreshed);
    events->RegisterListener(ON_PVP_CHEST_OPENING, this, &PVPChestInfoPopupController::OnChestOpening);
}

// Takes back the two registrations of `OnCreated`. Event and method must match those given there.
void PVPChestInfoPopupController::OnDisabled()
{
    const Ref<GameEventsManager> events = GameEventsManager::Instance();
    events->UnregisterListener(LATEST_PVP_CHEST_SLOTS, this, &PVPChestInfoPopupController::OnChestsRefreshed);
    events->UnregisterListener(ON_PVP_CHEST_OPENING, this, &PVPChestInfoPopupController::OnChestOpening);
}

void PVPChestInfoPopupController::Init(
    const Ptr<PVPChestConfig>& chestConfig, PVPChestSlotController::ChestAction onOpenChest)
{
    _chestConfig = chestConfig;
    _chestActionCallback = std::move(onOpenChest);
    if (chestConfig && chestConfig->Product) {
        // The popup starts with no change to celebrate: opened on a chest that is already opening
        // or ready, it plays no effect.
        _previousState = chestConfig->State;
        StartRoutine(RefreshPriceLater());
        GetDropTypeCount();
    }
    // Also runs without a chest or product, in which case `Refresh` closes the popup.
    Refresh();
}

void PVPChestInfoPopupController::GetDropTypeCount()
{
    // The lines must be in place before the view is marked dirty, since `CellCount` and `SetCell`
    // read them from `_dropConfigs`.
    _dropConfigs = ChestAmountContentsCell::LinesOf(_chestConfig->Product->FeaturedItems);
    _ContentsScrollView->SetDirty();
}

std::string PVPChestInfoPopupController::GetCellPath(int /*index*/)
{
    return ConstantsManager::CM::PVP_CHEST_CONTENT_CELL_TEMPLATE;
}

void PVPChestInfoPopupController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    if (const auto line = cell->GetComponent<ChestAmountContentsCell>())
        line->Init(_dropConfigs[index]);
}

void PVPChestInfoPopupController::Refresh()
{
    if (!_chestConfig || !_chestConfig->Product)
        return Close();

    const PVPChestRecipe recipe(_chestConfig->Product->RecipeName);
    if (const auto entry = _chestConfig->Product->GetCatalogData())
        _ChestName->SetText(entry->GetLocalizedName());
    // Kept for `ChestActionCallback`, which passes the rank on with the chest.
    _chestRank = recipe.RankId;
    _ChestIcon->SetSprite(recipe.Icon());
    _ChestRank->SetText(recipe.LeagueName());
    SetupChestState();
}

void PVPChestInfoPopupController::SetupChestState()
{
    // Starts from a clean slate, as a refresh may bring another state than the one on show. Of the
    // button groups only the current one needs hiding, because `ShowButtons` is the one place that
    // shows them. On the first call it is still null, which `Show` accepts.
    for (const auto& group :
        {_currentButtonGroup, _TimerGroup, _UnlockingMessageGroup, _BackgroundFXGroup, _ForegroundFXGroup})
        Show(group, false);

    switch (_chestConfig->State) {
    case PVPChestState::IDLE:
        // While another chest is ready, this one's action is a purchase, so it must show its price.
        return PVPChestsDisplayController::TimerToken() ? ShowLocked() : ShowIdle();
    case PVPChestState::OPENING:
        return ShowOpening();
    case PVPChestState::LOCKED:
        return ShowLocked();
    case PVPChestState::READY:
        return ShowReady();
    case PVPChestState::EMPTY:
        break;
    }
    // Reached by an `EMPTY` chest, or by a number outside the enum, since each other case returns.
    Close();
    base::LogError("Unhandled chest state: {}", static_cast<int>(_chestConfig->State));
}

void PVPChestInfoPopupController::ShowIdle()
{
    _TimerStateText->SetText(Localize("ID_17_5_UNLOCKTIME"));
    // An idle chest has no running timer, so the label shows the full unlock time as plain text,
    // such as "8h" for a `TokenRefresh` of 8.
    _Timer->TimeLabel->SetText(_chestConfig->UnlockTime());
    ShowButtons(_StartUnlockGroup);
    Show(_TimerGroup);
}

void PVPChestInfoPopupController::ShowOpening()
{
    Show(_TimerGroup);
    Show(_BackgroundFXGroup);
    if (_chestConfig->Countdown > 0) {
        // A chest that was idle when the player clicked and now comes back as opening plays the
        // effect.
        if (_previousState != PVPChestState::OPENING)
            _FxController->PlayEC();
        _TimerStateText->SetText(Localize("ID_17_5_TIMELEFT"));
        // The countdown of an opening chest is the moment when it is ready, not a number of
        // seconds left.
        _Timer->Init(_chestConfig->Countdown, {}, true);
    }

    const bool hasVideos = FyberUtils::IsFyberEnabled();
    // Without videos the group of the locked chests is used, which leaves the purchase as the way
    // to open the chest early.
    ShowButtons(hasVideos ? _UnlockingGroup : _CantUnlockGroup);
    // An opening chest has a price of its own from `GetScalingEmeraldCost`, whereas a locked one
    // costs the full price.
    ShowPrice(GetScalingEmeraldCost());
    Show(_WatchVideoGroup, hasVideos);
    if (hasVideos)
        ShowVideoOffer();
}

void PVPChestInfoPopupController::ShowVideoOffer()
{
    const Ptr<InventoryToken> coolDown = FyberUtils::GetFyberPVPChestTimerToken();
    const bool mustWait = FyberUtils::IsOnCooldown(coolDown);
    _WatchButton.ButtonBase->SetState(mustWait ? ButtonState::DISABLED : ButtonState::IDLE);
    // `Refresh` is passed as the timer's callback, so that the offer is judged again once the
    // cooldown is over. `coolDown` is read only in this branch; the other one shows how many hours
    // a video takes off.
    if (mustWait)
        _WatchVideoTimer->Init(coolDown->ExpiresAt, {this, &PVPChestInfoPopupController::Refresh}, false);
    else
        _WatchVideoTimer->TimeLabel->SetText(Format("-{0}h", FyberUtils::GetFyberPVPChestTimerDecreaseTime()));
}

void PVPChestInfoPopupController::ShowLocked()
{
    ShowButtons(_CantUnlockGroup);
    Show(_UnlockingMessageGroup);
    ShowPrice(_chestConfig->FullPrice());
}

void PVPChestInfoPopupController::ShowReady()
{
    ShowButtons(_ReadyGroup);
    // Must compare with the state before the last action: a chest that was ready when the popup
    // opened is shown without the effect.
    if (_previousState != PVPChestState::READY)
        _FxController->PlayEC();
    Show(_BackgroundFXGroup);
    Show(_ForegroundFXGroup);
}

void PVPChestInfoPopupController::ShowButtons(const Ref<SceneObject>& group)
{
    // Remembered so that the next `SetupChestState` can hide it.
    _currentButtonGroup = group;
    Show(group);
}

void PVPChestInfoPopupController::ShowPrice(int emeralds)
{
    // Both labels get the same amount, so the two ways of showing the purchase cannot disagree.
    const std::string price = CurrencyText::Icon(Consumables::Types::HardCurrency) + std::to_string(emeralds);
    _BuyButton.BotText->SetText(price);
    _UnlockImmediateBtnText->SetText(Localize("ID_17_1_BUTTON_OPENNOW") + price);
}

int PVPChestInfoPopupController::GetScalingEmeraldCost() const
{
    return PVPChestsDisplayController::GetScalingEmeraldCost(*_chestConfig);
}

Routine PVPChestInfoPopupController::RefreshPriceLater()
{
    co_await Seconds(_refreshRate);
    // Checked after the wait, since the chest may have changed state or been replaced by then.
    // Only an opening chest has the scaling price.
    if (_chestConfig->State == PVPChestState::OPENING)
        ShowPrice(GetScalingEmeraldCost());
}

void PVPChestInfoPopupController::ChestActionCallback()
{
    // Must be saved before the callback, which may lead to a refresh that compares against it.
    _previousState = _chestConfig->State;
    // Passes copies, which stay valid if a refresh replaces the members during the call.
    _chestActionCallback(Ptr<PVPChestConfig>(_chestConfig), std::string(_chestRank));
}

void PVPChestInfoPopupController::OnClickWatch()
{
    // Checked again at the click, as the button shows only what was true at the last refresh.
    if (!FyberUtils::IsFyberEnabled() || FyberUtils::IsOnCooldown(FyberUtils::GetFyberPVPChestTimerToken()))
        return;
    _previousState = _chestConfig->State;
    ProductsManager::Instance()->RequestPVPChestAd(
        BusyUntil(this, [](Ptr<ResponseError> error, Ptr<ProductDropWrapper>) {
            if (error)
                FyberUtils::ShowFyberTransactionError();
            else
                GameEventsManager::Instance()->BroadcastMessage(REFRESH_PVP_CHEST_SLOTS);
        }));
}

// Ignores a payload of another type, an empty chest and a chest of another product.
void PVPChestInfoPopupController::OnChestsRefreshed(const base::Value& payload)
{
    const auto latest = payload.Is<Ptr<PVPChestConfig>>() ? payload.As<Ptr<PVPChestConfig>>() : nullptr;
    if (!latest || !latest->Product || latest->Product->ID != _chestConfig->Product->ID)
        return;
    // A chest may move to another slot as it becomes ready.
    const bool becameReady = _previousState == PVPChestState::OPENING && latest->State == PVPChestState::READY;
    // The product's id alone is not enough, since several slots may hold the same product. For a
    // popup on slot 2, an idle twin in slot 0 is ignored, but a ready one in slot 0 is accepted if
    // the popup's chest was opening.
    if (becameReady || latest->Slot == _chestConfig->Slot) {
        _chestConfig = latest;
        Refresh();
    }
}

}  // namespace UI
