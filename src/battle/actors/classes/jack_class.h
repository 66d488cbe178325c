#pragma once

#include "battle/actors/classes/character_class_base.h"

/// Cards grow thorns. With all of them grown, a blast takes the place of the basic attack until it is used.
class JackClass : public CharacterClassBase {
public:
    static constexpr char MANDATORY_ABILITY[] = "jack_vinewhip";
    static constexpr char EMPOWERED_ABILITY[] = "jack_thornblast";
    static constexpr char THORNS_ABILITY_ID[] = "jack_thorns";
    static constexpr char MAX_LOC[] = "ID_CHARACRER_MAX_SPECIAL_JACK";
    static constexpr char SPECIAL_ICON[] = "special_jack";
    static constexpr int MAX_THORNS = 5;

    int GetMaxSpecial() const override { return MAX_THORNS; }
    bool CanActivateSpecial() const override { return _showingAwakenAbility; }
    bool AbilityHasSpecial(const Ref<AbilityController>& ability) const override { return CostsSpecial(ability); }

protected:
    void ResetMeter() override;
    void AbilityCompleted(const Ref<AbilityController>& ability) override;

private:
    void UpdateThorns();
    void EquipEmpoweredAbility();
    void EquipInnateAbility();

    bool _showingAwakenAbility = false;
};
