/*
 * Ties the campaign answers to their keys. The positions are a described record of their own,
 * nested in the answer about the event's campaigns, so a change to the "user" or "guild" key also
 * changes how that larger answer is read.
 */
#include "client/services/campaign_records.h"

#include "base/type.h"

namespace QEL::Client::Service {

void StartCampaignResponse::Describe(base::Type<StartCampaignResponse>& type)
{
    type.Field("battle_id", &StartCampaignResponse::BattleID).Field("drops", &StartCampaignResponse::Drops);
}

void RodevovErezScores::Describe(base::Type<RodevovErezScores>& type)
{
    type.Field("user", &RodevovErezScores::User).Field("guild", &RodevovErezScores::Guild);
}

void GetRodevovErezCampaignsResponse::Describe(base::Type<GetRodevovErezCampaignsResponse>& type)
{
    type.Field("campaigns", &GetRodevovErezCampaignsResponse::Campaigns)
        .Field("positions", &GetRodevovErezCampaignsResponse::Positions)
        .Field("health_reset", &GetRodevovErezCampaignsResponse::HealthReset);
}

}  // namespace QEL::Client::Service
