/*
 * Declares a meter that works as a running level and not as a price: CanActivateSpecial is not
 * overridden, so it stays false even at full courage. Hits and blocks share one handler, and cards
 * and deaths share another.
 */
#pragma once

#include "battle/actors/classes/character_class_base.h"

/// Courage is never spent. It grows with cards and with every death, and each blow taken out of turn costs some.
class LionClass : public CharacterClassBase {
public:
    static constexpr char MANDATORY_ABILITY[] = "lion_courageousclaw";
    static constexpr char COURAGE_ABILITY_ID[] = "lion_couragegain";
    static constexpr char MAX_LOC[] = "ID_CHARACRER_MAX_SPECIAL_LION";
    static constexpr char SPECIAL_ICON[] = "special_lion";
    static constexpr int MAX_COURAGE = 5;
    static constexpr int STARTING_COURAGE = 0;
    static constexpr int COURAGE_HIT_LOSS = 1;
    // One kill makes up for two blows at the loss above.
    static constexpr int COURAGE_KILL_GAIN = 2;

    int GetMaxSpecial() const override { return MAX_COURAGE; }
    bool AbilityHasSpecial(const Ref<AbilityController>& ability) const override { return CostsSpecial(ability); }

protected:
    void ResetMeter() override;
    void TurnReady() override;
    void AbilityCompleted(const Ref<AbilityController>& ability) override;
    // A blocked blow costs as much courage as one that lands, since both hooks end in LoseCourage.
    void OnDamaged(const Ref<ActorController>&, const Ptr<ActorEventArgs>&) override { LoseCourage(); }
    void OnBlocked(const Ref<ActorController>&, const Ptr<ActorEventArgs>&) override { LoseCourage(); }
    void OnOtherActorKilled(const Ref<ActorController>& actor) override;

private:
    void GainCourage(int amount);
    void LoseCourage();
};
