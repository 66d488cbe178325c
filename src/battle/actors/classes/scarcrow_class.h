#pragma once

#include "battle/actors/classes/character_class_base.h"

/// Cards build a charge; once it is full, the next card that has a special cost spends it.
class ScarcrowClass : public CharacterClassBase {
public:
    static constexpr char MANDATORY_ABILITY[] = "scarecrow_spellblast";
    static constexpr char FOCUS_ABILITY_ID[] = "scarecrow_focus";
    static constexpr char MAX_LOC[] = "ID_CHARACRER_MAX_SPECIAL_SCARECROW";
    static constexpr char SPECIAL_ICON[] = "special_scarecrow";
    static constexpr int MAX_SUPERCHARGE = 3;

    int GetMaxSpecial() const override { return MAX_SUPERCHARGE; }
    bool CanActivateSpecial() const override { return IsMeterFull(); }
    bool AbilityHasSpecial(const Ref<AbilityController>& ability) const override { return CostsSpecial(ability); }

protected:
    void ResetMeter() override;
    void TurnReady() override;
    void AbilityCompleted(const Ref<AbilityController>& ability) override;
};
