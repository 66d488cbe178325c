/*
 * Shows one final place with its prisms and passes the claim tap to the caller. Init stores the
 * action, writes the reward, then fills either the solo or the guild group; OnClickClaim runs
 * whatever action was stored last.
 */
#include "ui/screens/campaign/event/rodevov_erez_leaderboard_results_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/campaign/event/event_text.h"

namespace UI {

void RodevovErezLeaderboardResultsController::Describe(base::Type<RodevovErezLeaderboardResultsController>& type)
{
    using Popup = RodevovErezLeaderboardResultsController;
    type.Base<WindowController>()
        .Field("SoloGroup", &Popup::SoloGroup)
        .Field("GuildGroup", &Popup::GuildGroup)
        .Field("SoloRank", &Popup::SoloRank)
        .Field("GuildRank", &Popup::GuildRank)
        .Field("RewardText", &Popup::RewardText)
        .Field("GuildIcon", &Popup::GuildIcon)
        .Method("OnClickClaim", &Popup::OnClickClaim);
}

// When both rank strings are empty, neither group is touched and just the reward text and the
// action change.
void RodevovErezLeaderboardResultsController::Init(const Config& config, Action onClaim)
{
    _onClaim = std::move(onClaim);
    RewardText->SetText(EventText::Prisms(config.Rewards));
    if (!config.SoloRank.empty()) {
        ShowGroup(false);
        SoloRank->SetText(config.SoloRank);
    } else if (!config.GuildRank.empty()) {
        ShowGroup(true);
        GuildRank->SetText(config.GuildRank);
        if (const auto icon = UIManager::LoadSprite(ConstantsManager::CM::GUILDS_ICONS_DIR + config.GuildIcon))
            GuildIcon->SetSprite(icon);
    }
}

// Both groups are set on every call, so a window that goes from a solo result to a guild one does
// not keep the old group on view.
void RodevovErezLeaderboardResultsController::ShowGroup(bool forGuild)
{
    SoloGroup->SetActive(!forGuild);
    GuildGroup->SetActive(forGuild);
}

void RodevovErezLeaderboardResultsController::OnClickClaim()
{
    // A copy, because the action may give this window the next result.
    if (const Action onClaim = _onClaim)
        onClaim();
}

}  // namespace UI
