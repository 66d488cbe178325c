/*
 * Draws one chest slot from the config it is given and turns taps into actions. Init takes the
 * config and the owner's delegate, and ShowState picks the clip and texts for the state. A tap
 * then leads to an alert, to the delegate or to the info popup. When the timer runs out, the slot
 * writes the chest down as ready and asks for a refresh by event; it does not redraw itself, but
 * waits to be given a new config through Init.
 */
#include "ui/screens/social/chests/pvp_chest_slot_controller.h"

#include "base/log.h"
#include "client/data/constants/template_paths.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/chests/pvp_chest_info_popup_controller.h"
#include "ui/screens/social/chests/pvp_chest_prefs_helper.h"
#include "ui/screens/social/chests/pvp_chest_recipe.h"

namespace UI {

void PVPChestSlotController::Describe(base::Type<PVPChestSlotController>& type)
{
    using Self = PVPChestSlotController;
    type.Field("SlotAnimation", &Self::SlotAnimation)
        .Field("StateAnimation", &Self::StateAnimation)
        .Field("ChestIcon", &Self::ChestIcon)
        .Field("ChestDesc", &Self::ChestDesc)
        .Field("LockedText", &Self::LockedText)
        .Field("TimerWidget", &Self::TimerWidget)
        .Field("TapToUnlockTime", &Self::TapToUnlockTime)
        .Field("FXController", &Self::FXController)
        .Method("OnClickChest", &Self::OnClickChest);
}

void PVPChestSlotController::Init(const Ptr<Config>& config, ChestAction onOpenChest)
{
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::LATEST_PVP_CHEST_SLOTS, config);
    _config = config;
    _onOpenChest = std::move(onOpenChest);
    // A config without a product leaves the icon, the text and the rank as they were.
    if (config->Product) {
        const PVPChestRecipe recipe(config->Product->RecipeName);
        _chestRank = recipe.RankId;
        ChestIcon->SetSprite(recipe.Icon());
        ChestDesc->SetText(recipe.LeagueName());
    }
    ShowState();
}

void PVPChestSlotController::ShowState()
{
    switch (_config->State) {
    case ChestState::EMPTY:
        StateAnimation->Play(CHEST_EMPTY);
        return;
    case ChestState::IDLE:
        StateAnimation->Play(CHEST_IDLE);
        TapToUnlockTime->SetText(_config->UnlockTime());
        SlotAnimation->Play(CHEST_IN_ANIM);
        return;
    case ChestState::OPENING:
        StateAnimation->Play(CHEST_OPENING);
        // A Countdown of zero or less starts no timer, though the opening clip still plays.
        if (_config->Countdown > 0)
            TimerWidget->Init(_config->Countdown, {this, &PVPChestSlotController::OnTimerExpired}, true);
        return;
    case ChestState::LOCKED:
        StateAnimation->Play(CHEST_LOCKED);
        LockedText->SetText(_config->UnlockTime());
        return;
    case ChestState::READY:
        StateAnimation->Play(CHEST_READY);
        return;
    }
    // Each case above returns, so this is reached by a value that no case names. Without a
    // default, a compiler can warn when the enum gains a state.
    base::LogError("Unhandled chest state: {}", static_cast<int>(_config->State));
}

void PVPChestSlotController::OnTimerExpired()
{
    // The timer outlives a chest that was bought, or has moved to another slot.
    if (State() != ChestState::OPENING)
        return;
    FXController->PlayEC();
    // The record is written before the broadcast, so that a listener which reads the prefs finds
    // the chest ready.
    PVPChestPrefsHelper::StoreChestSlotPrefs(_config->Slot, {_config->Product->ID, ChestState::READY, _config->Slot});
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::REFRESH_PVP_CHEST_SLOTS);
}

void PVPChestSlotController::OnClickChest()
{
    // State() answers EMPTY while there is no config, so a tap before Init ends in the alert and
    // never touches the unset `_config` or delegate.
    if (State() == ChestState::EMPTY)
        Alert::Tell("ID_17_1_PVP_CHEST_EMPTYSLOT_TITLE", "ID_17_1_PVP_CHEST_EMPTYSLOT_TEXT");
    else if (State() == ChestState::READY)
        _onOpenChest(_config, _chestRank);
    else
        OpenPopup();
}

void PVPChestSlotController::OpenPopup()
{
    // The popup gets the same delegate as a tap on a ready chest, so both ways lead to one
    // handler.
    WindowsManager::Open<PVPChestInfoPopupController>(
        ConstantsManager::CM::PVP_CHEST_UNLOCK_POPUP_TEMPLATE, UILayer::POPUP)
        ->Init(_config, _onOpenChest);
}

}  // namespace UI
