#pragma once

#include "client/data/i_consumable.h"
#include "client/data/model/progress/campaign.h"
#include "client/data/tables/key_value.h"

namespace QEL::Client::Model {

/// When one Zudazov Ariv event runs, in UTC seconds.
struct RodevovErezEvent {
    static void Describe(base::Type<RodevovErezEvent>& type);

    int64_t Start = 0;
    int64_t End = 0;
    std::string Id;
};

/// The arena's season, and the player's ranks in it.
struct PVPSeasonInfo {
    static void Describe(base::Type<PVPSeasonInfo>& type);

    /// The season as the server last told it; none before.
    static inline Ptr<PVPSeasonInfo> Current;

    int CurrentSeason = 0;
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    int UserRank = 0;
    int GuildRank = 0;
};

/// The answer that tells the player's progress.
struct Campaigns {
    static void Describe(base::Type<Campaigns>& type);

    List<Ptr<Campaign>> Items;
    List<Ptr<Model::RodevovErezEvent>> RodevovErezEvent;
    Ptr<Model::PVPSeasonInfo> PVPSeasonInfo;
};

/// The answer to a completed node, gate or raid.
struct CampaignCompletedResponse : Campaigns {
    static void Describe(base::Type<CampaignCompletedResponse>& type);

    List<Ptr<IConsumable>> Drops() const;
    /// Names the chest to show; empty without one.
    std::string GetFirstCategory() const { return CategoryDrops.IsEmpty() ? "" : CategoryDrops.front(); }

    int UpdatedCharacterXP = 0;
    int UpdatedCharacterLevel = 0;
    KeyValueList DropsKeyValue;
    List<std::string> CategoryDrops;

    /// The campaign cache sets these two once it has applied the answer.
    bool NewChapterUnlocked = false;
    bool LastAvailableChapterComplete = false;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::CampaignCompletedResponse;
using QEL::Client::Model::Campaigns;
using QEL::Client::Model::PVPSeasonInfo;
using QEL::Client::Model::RodevovErezEvent;
