/*
 * Binds the short column names of a hazard row to its fields; some differ widely, as "dur" fills
 * TriggerCount, a number of triggers, and "hpbar" fills the text HUDDisplay.
 */
#include "client/data/tables/battle/hazard_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void HazardData::Describe(base::Type<HazardData>& type)
{
    type.Field("id", &HazardData::ID)
        .Field("fid", &HazardData::FriendlyName)
        .Field("icon", &HazardData::Icon)
        .Field("family", &HazardData::Family)
        .Field("hpbar", &HazardData::HUDDisplay)
        .Field("htype", &HazardData::HazardType)
        .Field("tid", &HazardData::TargetID)
        .Field("mod", &HazardData::ModValue)
        .Field("dur", &HazardData::TriggerCount)
        .Field("tfilter", &HazardData::TagFilter);
}

}  // namespace QEL::Client::Gamedata
