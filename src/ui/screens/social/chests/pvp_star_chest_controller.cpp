/*
 * Shows how far the star chest is filled, counts new stars in one by one, and claims the chest.
 * SetUpProgress first looks for a cooldown; without one it draws the bar as it stood before the
 * last match and waits for the event that starts CountStars. A claim shows the drops, fetches the
 * inventory and settles the display again with no new stars. The timer's end takes the same path
 * through ShowSettled.
 */
#include "ui/screens/social/chests/pvp_star_chest_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/consumables.h"
#include "client/data/gamedata_manager.h"
#include "client/data/model/current_player.h"
#include "client/data/model/store/inventory.h"
#include "client/data/tables/constant_data.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/screens/campaign/map/map_chest.h"

namespace UI {

using GameEventsConstants::ANIMATE_STAR_CHEST_COUNT;

namespace {

constexpr float SecondsPerStar = 0.4f;

}  // namespace

void PVPStarChestController::Describe(base::Type<PVPStarChestController>& type)
{
    using Self = PVPStarChestController;
    type.Field("ChestIcon", &Self::ChestIcon)
        .Field("ProgressBar", &Self::ProgressBar)
        .Field("OpenButton", &Self::OpenButton)
        .Field("TextPulseAnim", &Self::TextPulseAnim)
        .Field("OpenFX", &Self::OpenFX)
        .Field("TimerWidget", &Self::TimerWidget)
        .Method("OnClickOpen", &Self::OnClickOpen);
}

void PVPStarChestController::SetUpProgress(int stars)
{
    // During a cooldown the bar, button and timer are already set, and no listener is registered.
    if (ShowCoolDown())
        return;

    const Ptr<ConstantWrapper> constants = Tables()->Constants;
    const int owned = InventoryManager::Instance()->GetQuantity(constants->GetPVPStarChestRecipe());
    _required = constants->GetStarChestRequiredCount();
    _stars = std::max(stars, 0);
    // The owned count already includes the new stars, so they are taken off again: 7 owned with 3
    // new starts the bar at 4. The clamp keeps it from going below zero when fewer are owned than
    // were reported.
    _prevStars = std::max(owned - _stars, 0);
    ProgressBar->Set(Fraction(_prevStars), Label(_prevStars));
    // With nothing to count, the button is settled here. Otherwise CountStars turns it on once the
    // bar is full.
    if (_stars == 0) {
        OpenButton->Object()->SetActive(owned >= _required);
    } else {
        GameEventsManager::Instance()->RegisterListener(
            ANIMATE_STAR_CHEST_COUNT, this, &PVPStarChestController::StartStarAnimation);
    }
}

bool PVPStarChestController::ShowCoolDown()
{
    const Ptr<Inventory> inventory = InventoryManager::Instance()->Inventory();
    const auto token = inventory ? inventory->GetToken(Tables()->Constants->GetStarChestTokenId()) : nullptr;
    // A token whose time has passed counts as none, so an old one left in the inventory does not
    // block the chest.
    const bool resting = token && CurrentPlayer::ServerTime() < token->ExpiresAt;
    TimerWidget->Object()->SetActive(resting);
    if (!resting)
        return false;

    OpenButton->Object()->SetActive(false);
    ProgressBar->Set(0);
    // When the time is up, ShowSettled runs the whole setup again, including this check.
    TimerWidget->Init(token->ExpiresAt, {this, &PVPStarChestController::ShowSettled}, false);
    return true;
}

float PVPStarChestController::Fraction(int count) const
{
    // A requirement of zero gives an empty bar instead of a division by zero. The casts keep 4 of
    // 5 at 0.8, where integers would give 0.
    return _required > 0 ? static_cast<float>(count) / static_cast<float>(_required) : 0;
}

std::string PVPStarChestController::Label(int count) const
{
    return Format("{0}/{1}", count, _required);
}

void PVPStarChestController::StopListening()
{
    GameEventsManager::Instance()->UnregisterListener(
        ANIMATE_STAR_CHEST_COUNT, this, &PVPStarChestController::StartStarAnimation);
}

void PVPStarChestController::StartStarAnimation()
{
    // Listening ends before the count begins, so a second broadcast cannot start another count
    // beside it.
    StopListening();
    StartRoutine(CountStars());
}

Routine PVPStarChestController::CountStars()
{
    // Stars beyond the requirement are not counted: 4 before, 3 new and 5 required give a target
    // of 5, so one step is shown.
    const int target = std::min(_prevStars + _stars, _required);
    ProgressBar->AnimConstantTime = SecondsPerStar;
    for (int count = _prevStars + 1; count <= target; ++count) {
        // The flag is shared by the callback and the routine, so it stays valid for the callback
        // even if the routine ends first.
        const auto grown = std::make_shared<bool>();
        ProgressBar->Grow(Fraction(count), [grown] { *grown = true; });
        while (!*grown)
            co_await NextFrame();
        // The label changes after the bar has finished growing, so number and pulse land together
        // at the end of each step.
        ProgressBar->SetBarText(Label(count));
        TextPulseAnim->Play();
    }
    // This also holds when the chest was full before: with 6 before and 5 required the loop takes
    // no step, yet the button appears.
    if (target == _required) {
        OpenFX->PlayEC();
        OpenButton->Object()->SetActive(true);
    }
}

void PVPStarChestController::OnClickOpen()
{
    CharacterManager::Instance()->StoreOldTeamConfig();
    CharacterManager::Instance()->StoreCurrentCharacters();
    const auto onAnswer = [this](Ptr<ResponseError> error, Ptr<ProductDropWrapper> answer) {
        if (error)
            return;
        // The drops are credited before the check for life, so leaving the screen loses the reveal
        // but not the client's update.
        Consumables::UpdateClientWithDrops(answer->Drops, "pvp_chest");
        if (IsAlive()) {
            CampaignMap::MapChest::Show("pvp_star_chest", {answer->Drops.begin(), answer->Drops.end()}, UILayer::POPUP,
                {this, &PVPStarChestController::OnRevealComplete});
        }
    };
    ProductsManager::Instance()->ClaimStarChest(BusyUntil(this, onAnswer));
}

void PVPStarChestController::OnRevealComplete()
{
    InventoryManager::Instance()->GetInventory(BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<Inventory>) {
        // The fresh inventory decides what is shown next: the cooldown if it holds a running
        // token, else the stars that are left.
        if (!error && IsAlive())
            ShowSettled();
    }));
}

}  // namespace UI
