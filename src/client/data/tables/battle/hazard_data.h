#pragma once

#include "client/data/gameplay_common.h"
#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace QEL::Client::Gamedata {

/// An arena hazard, or the effect of a potion taken into battle.
struct HazardData {
    static void Describe(base::Type<HazardData>& type);

    std::string ID;
    std::string FriendlyName;
    std::string Icon;
    std::string Family;
    std::string HUDDisplay;
    GameplayCommon::HazardTypes HazardType = {};
    std::string TargetID;
    int ModValue = 0;
    int TriggerCount = 0;
    std::string TagFilter;
};

class HazardWrapper : public BaseGameData<HazardData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::HazardData;
