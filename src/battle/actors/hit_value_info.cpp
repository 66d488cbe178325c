/*
 * Registers the fields of a hit group by name and builds even splits of an ability's value.
 */
#include "battle/actors/hit_value_info.h"

#include "base/format.h"
#include "base/type.h"

void HitValueInfo::Describe(base::Type<HitValueInfo>& type)
{
    type.Field("PrimaryHitValue", &HitValueInfo::PrimaryHitValue)
        .Field("OverrideHitreaction", &HitValueInfo::OverrideHitreaction)
        .Field("HitReactionOverrideIntensity", &HitValueInfo::HitReactionOverrideIntensity)
        .Field("SecondaryMultiplier", &HitValueInfo::SecondaryMultiplier);
}

List<HitValueInfo> HitValueInfo::DefaultHitValues(int quantity)
{
    // A quantity of zero or less gives an empty list, so the division below is not reached; 4
    // gives four shares of 0.25.
    List<HitValueInfo> shares(std::max(quantity, 0));
    for (HitValueInfo& share : shares)
        share.PrimaryHitValue = 1.0f / static_cast<float>(quantity);
    return shares;
}

std::string HitValueInfo::DisplayName() const
{
    return Format("Primary: {0} // Secondary: {1}", PrimaryHitValue, SecondaryHitValue());
}
