/*
 * Compares the player's level with the level a feature needs, found by feature id. A feature
 * without a row counts as open, with unlock level 0.
 */
#include "client/data/tables/progress/feature_data.h"

#include "base/type.h"
#include "client/data/model/current_player.h"

namespace QEL::Client::Gamedata {

void FeatureData::Describe(base::Type<FeatureData>& type)
{
    type.Field("id", &FeatureData::ID).Field("lvl", &FeatureData::Level);
}

bool FeatureWrapper::IsLocked(std::string_view featureID) const
{
    const auto feature = FindByPK(featureID);
    // Reaching the level is enough: with 5 required, level 4 is locked and level 5 is not.
    return feature && CurrentPlayer::Level() < feature->Level;
}

int FeatureWrapper::GetUnlockLevel(std::string_view featureID) const
{
    const auto feature = FindByPK(featureID);
    return feature ? feature->Level.GetValue() : 0;
}

List<Ptr<FeatureData>> FeatureWrapper::GetAbilitySlotUnlockData() const
{
    constexpr int SlotCount = 6;
    List<Ptr<FeatureData>> slots;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // Slots without a row are skipped, so a position in the list may differ from the slot
        // number.
        if (const auto feature = FindByPK("ABIL_SLOT_" + std::to_string(slot)))
            slots.Add(feature);
    }
    return slots;
}

}  // namespace QEL::Client::Gamedata
