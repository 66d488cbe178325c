/*
 * Registers Faction and Target by name; PrimaryLink is not among the described fields.
 */
#include "battle/actors/secondary_targets_info.h"

#include "base/type.h"

void SecondaryTargetsInfo::Describe(base::Type<SecondaryTargetsInfo>& type)
{
    type.Field("Faction", &SecondaryTargetsInfo::Faction).Field("Target", &SecondaryTargetsInfo::Target);
}
