/*
 * Maps the progress answers to their wire names and turns the drops of a completed node into
 * consumables. CampaignCompletedResponse extends Campaigns, so one answer carries both the new
 * progress and the rewards.
 */
#include "client/data/model/progress/campaigns.h"

#include "base/type.h"
#include "client/data/consumables.h"
#include "engine/scene/frame.h"

namespace QEL::Client::Model {

namespace {

// PVPSeasonInfo::Current is static and would otherwise keep its object until static destruction,
// so it is let go in a shutdown step.
const engine::ShutdownStep ForgetSeason{[] { PVPSeasonInfo::Current = nullptr; }};

}  // namespace

void RodevovErezEvent::Describe(base::Type<RodevovErezEvent>& type)
{
    type.Field("start", &RodevovErezEvent::Start)
        .Field("end", &RodevovErezEvent::End)
        .Field("_id", &RodevovErezEvent::Id);
}

void PVPSeasonInfo::Describe(base::Type<PVPSeasonInfo>& type)
{
    type.Field("currentSeason", &PVPSeasonInfo::CurrentSeason)
        .Field("start_time", &PVPSeasonInfo::StartTime)
        .Field("end_time", &PVPSeasonInfo::EndTime)
        .Field("user_rank", &PVPSeasonInfo::UserRank)
        .Field("guild_rank", &PVPSeasonInfo::GuildRank);
}

void Campaigns::Describe(base::Type<Campaigns>& type)
{
    type.Field("campaigns", &Campaigns::Items)
        .Field("rainbow", &Campaigns::RodevovErezEvent)
        .Field("pvpInfo", &Campaigns::PVPSeasonInfo);
}

void CampaignCompletedResponse::Describe(base::Type<CampaignCompletedResponse>& type)
{
    // The base description comes along here, so a field added to Campaigns is bound for this
    // answer too.
    type.Base<Campaigns>()
        .Field("chr_xp", &CampaignCompletedResponse::UpdatedCharacterXP)
        .Field("chr_level", &CampaignCompletedResponse::UpdatedCharacterLevel)
        .Field("q_drops", &CampaignCompletedResponse::DropsKeyValue)
        .Field("category_drops", &CampaignCompletedResponse::CategoryDrops);
}

List<Ptr<IConsumable>> CampaignCompletedResponse::Drops() const
{
    // Builds the list anew from the raw pairs on each call; hold on to the result instead of
    // calling it in a loop.
    return Consumables::GetRewardConsumables(DropsKeyValue);
}

}  // namespace QEL::Client::Model
