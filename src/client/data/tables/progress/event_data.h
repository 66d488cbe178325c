#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/key_value.h"

namespace QEL::Client::Gamedata {

/// A page that explains an event.
struct EventInfoData {
    static void Describe(base::Type<EventInfoData>& type);

    std::string Id;
    std::string Description;
    std::string ImagePath;
    std::string HeaderId;
};

/// The pages of all events.
class EventInfoWrapper : public BaseGameData<EventInfoData> {
public:
    /// The rows whose id begins with `id`.
    List<Ptr<EventInfoData>> GetEventInfo(std::string_view id) const;
};

/// The prisms that a range of Zudazov Ariv ranks earns.
struct RodevovErezRewardsData {
    static void Describe(base::Type<RodevovErezRewardsData>& type);

    int Level = 0;
    int LevelTo = 0;
    int SoloReward = 0;
    int GuildReward = 0;
};

class RodevovErezRewardsDataWrapper : public BaseGameData<RodevovErezRewardsData, int> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::EventInfoData;
using QEL::Client::Gamedata::RodevovErezRewardsData;
