#pragma once

#include "client/data/model/progress/campaign.h"

namespace QEL::Client::Service {

/// The answer to the start of a campaign battle.
struct StartCampaignResponse {
    static void Describe(base::Type<StartCampaignResponse>& type);

    std::string BattleID;
    List<std::string> Drops;  ///< Treasure keys; the first names the chest that a victory opens.
};

/// Where the player and the player's guild stand in Zudazov Ariv.
struct RodevovErezScores {
    static void Describe(base::Type<RodevovErezScores>& type);

    int User = 0;
    int Guild = 0;
};

/// The player's progress in Zudazov Ariv.
struct GetRodevovErezCampaignsResponse {
    static void Describe(base::Type<GetRodevovErezCampaignsResponse>& type);

    /// Always there in an answer that `CampaignManager` passes on.
    std::optional<List<Ptr<Campaign>>> Campaigns;
    Ptr<RodevovErezScores> Positions;
    bool HealthReset = false;  ///< A new event has begun, and every hero is whole again.
};

}  // namespace QEL::Client::Service

using QEL::Client::Service::GetRodevovErezCampaignsResponse;
using QEL::Client::Service::RodevovErezScores;
