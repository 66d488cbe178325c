#pragma once

#include "battle/actors/classes/character_class_base.h"

/// Each wound draws a drop of oil. Some cards need drops, and a full meter turns into mana when his turn begins.
class TinmanClass : public CharacterClassBase {
public:
    static constexpr char MANDATORY_ABILITY[] = "tinman_chop";
    static constexpr int MAX_OIL = 4;
    static constexpr int OIL_PER_HIT = 1;
    static constexpr int MANA_PER_FULL_OIL = 1;

    int GetMaxSpecial() const override { return MAX_OIL; }
    bool CanActivateSpecial() const override { return IsMeterFull(); }
    bool AbilityHasSpecial(const Ref<AbilityController>& ability) const override { return CostsSpecial(ability); }
    bool CanUseAbility(const Ref<AbilityController>& ability) const override;

protected:
    void ResetMeter() override { EmptyMeter(); }
    void TurnReady() override;
    void OnDamaged(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args) override;
};
