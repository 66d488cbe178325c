/*
 * Binds two event tables, the explaining pages and the rank rewards, and finds the pages of an
 * event by the start of their id.
 */
#include "client/data/tables/progress/event_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void EventInfoData::Describe(base::Type<EventInfoData>& type)
{
    type.Field("id", &EventInfoData::Id)
        .Field("locid", &EventInfoData::Description)
        .Field("imgpath", &EventInfoData::ImagePath)
        .Field("screen_title_id", &EventInfoData::HeaderId);
}

List<Ptr<EventInfoData>> EventInfoWrapper::GetEventInfo(std::string_view id) const
{
    // A plain prefix test: "ab" finds "ab_1" and also "abc", and an empty id finds every row.
    return Items.FindAll([id](const auto& row) { return row->Id.starts_with(id); });
}

void RodevovErezRewardsData::Describe(base::Type<RodevovErezRewardsData>& type)
{
    type.Field("level", &RodevovErezRewardsData::Level)
        .Field("level_to", &RodevovErezRewardsData::LevelTo)
        .Field("solo_prism_reward", &RodevovErezRewardsData::SoloReward)
        .Field("guild_prism_reward", &RodevovErezRewardsData::GuildReward);
}

}  // namespace QEL::Client::Gamedata
