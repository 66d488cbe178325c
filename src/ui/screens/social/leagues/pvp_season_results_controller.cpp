/*
 * Shows a season's results and lets the player claim the rewards once. A claim takes the action
 * out of its field, disables the button and blocks input; then either the letter closes after a
 * second or the offer is restored. The block goes through one flag, which also lets the window
 * lift it when it is destroyed halfway.
 */
#include "ui/screens/social/leagues/pvp_season_results_controller.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

void PVPSeasonResultsController::Describe(base::Type<PVPSeasonResultsController>& type)
{
    using Self = PVPSeasonResultsController;
    type.Base<RewardLetterController>()
        .Field("TitleHeader", &Self::TitleHeader)
        .Field("SoloRank", &Self::SoloRank)
        .Field("GuildGroup", &Self::GuildGroup)
        .Field("GuildRank", &Self::GuildRank)
        .Method("ClaimPvpSeasonRewards", &Self::ClaimPvpSeasonRewards);
}

void PVPSeasonResultsController::SetConfig(const Config& config)
{
    if (!config.Season.empty())
        TitleHeader->SetText(Format(Localize("ID_17_9_2_HEADER"), config.Season));
    // A player without a guild rank sees no guild group at all.
    GuildGroup->SetActive(!config.GuildRank.empty());
    GuildRank->SetText(config.GuildRank);
    SoloRank->SetText(config.SoloRank);
}

void PVPSeasonResultsController::ClaimPvpSeasonRewards()
{
    // Emptying the field first makes a second press return at once while a claim is under way.
    const ClaimAction claim = std::exchange(_claimAction, {});
    if (!claim)
        return;
    PlayClaimEffect();
    ClaimButton->SetState(ButtonState::DISABLED);
    BlockInput(true);
    // Button and block are set before this call, so a callback that ran at once would still find
    // them to undo. The second callback carries a copy of the action, as the field is empty by
    // now.
    claim(_gift, WhileAlive(this, [this] { StartRoutine(CloseSoon()); }),
        WhileAlive(this, [this, claim] { OfferAgain(claim); }));
}

void PVPSeasonResultsController::OfferAgain(ClaimAction claim)
{
    BlockInput(false);
    ClaimButton->SetState(ButtonState::IDLE);
    _claimAction = std::move(claim);
}

Routine PVPSeasonResultsController::CloseSoon()
{
    co_await Seconds(1);
    BlockInput(false);
    Close();
}

void PVPSeasonResultsController::BlockInput(bool block)
{
    constexpr auto Throbber = "invisible_throbber";
    // Shows and hides the throbber only when the state changes, so repeated calls keep the two in
    // pairs.
    if (std::exchange(_blocking, block) == block)
        return;
    if (block)
        WindowsManager::ShowThrobber(Throbber, true);
    else
        WindowsManager::HideThrobber(Throbber, true);
}

void PVPSeasonResultsController::OnDestroyed()
{
    // The throbber belongs to `WindowsManager`, not to this window, so it would outlast a letter
    // destroyed during a claim.
    BlockInput(false);
    RewardLetterController::OnDestroyed();
}

}  // namespace UI
