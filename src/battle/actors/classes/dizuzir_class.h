/*
 * Declares a meter whose reward is a timed state instead of a single stronger card. The protected
 * hooks move it from filling to offered to awake and back, and the private fields record which
 * stage it is in.
 */
#pragma once

#include "battle/actors/classes/character_class_base.h"

/// Her enemies' actions fill her meter. Full, it offers a card that awakens her, and a stronger basic attack with it.
class DizuzirClass : public CharacterClassBase {
public:
    static constexpr char MANDATORY_ABILITY[] = "dizuzir_backalleyblades";
    static constexpr char EMPOWERED_ABILITY[] = "dizuzir_awaken";
    static constexpr char AWAKENED_ATTACK[] = "dizuzir_blinkstrike";
    static constexpr char MAX_LOC[] = "ID_CHARACRER_MAX_SPECIAL_DIZUZIR";
    static constexpr char SPECIAL_ICON[] = "special_dizuzir";
    static constexpr int FILL_PER_ENEMY_ACTION = 1;
    // At 1 for each enemy ability, an empty meter is full after five.
    static constexpr int REQUIRED_SPECIAL = 5;

    int GetMaxSpecial() const override { return REQUIRED_SPECIAL; }
    bool CanActivateSpecial() const override { return IsMeterFull(); }
    bool AbilityHasSpecial(const Ref<AbilityController>& ability) const override;

    bool Empowered() const { return _empowered; }
    // Changes the flag alone; cards, countdown and meter stay as they are.
    void SetEmpowered(bool empowered) { _empowered = empowered; }

    // Keeps TurnReady from repeating the callout while the meter stays full. Cleared when the
    // awakened state ends.
    bool CalloutShown = false;

protected:
    void ResetMeter() override;
    void TurnReady() override;
    void TurnComplete() override;
    void AbilityCompleted(const Ref<AbilityController>& ability) override;
    void OtherActorAbilityStarted(const Ref<ActorController>& actor, const Ref<AbilityController>& ability) override;

private:
    void ReadEmpoweredDuration();
    void ActivateEmpower();
    void DeactivateEmpower();

    // Stays at this value when the awakening card or its buff row is not found.
    int _empoweredDuration = 3;
    int _empowermentLevel = 0;  ///< Her turns that are left.
    bool _empowered = false;
    bool _recentlyActivated = false;
    bool _showingAwakenAbility = false;
};
