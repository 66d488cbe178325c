/*
 * Ties each field of a saved effect to its key. The keys mix styles, as in "srcUid" and
 * "property_id", so they cannot be derived from the member names, and a renamed key would no
 * longer match records saved before.
 */
#include "client/services/active_property_data.h"

#include "base/type.h"

namespace QEL::Client::Service {

void ActivePropertyData::Describe(base::Type<ActivePropertyData>& type)
{
    type.Field("srcUid", &ActivePropertyData::SourceUID)
        .Field("trgUid", &ActivePropertyData::TargetUID)
        .Field("property_id", &ActivePropertyData::PropertyID)
        .Field("total_applied", &ActivePropertyData::TotalApplied)
        .Field("game_turn_added", &ActivePropertyData::GameTurnAdded)
        .Field("expiry", &ActivePropertyData::Expiry)
        .Field("affinity_icon_active", &ActivePropertyData::AffinityIconActiveProperty)
        .Field("affinity_icon_id", &ActivePropertyData::AffinityIconID);
}

}  // namespace QEL::Client::Service
