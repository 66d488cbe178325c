#pragma once

#include "battle/actors/actor_events.h"
#include "client/data/gameplay_common.h"
#include "engine/scene/component.h"

namespace QEL::Client::Gamedata {
struct AbilityData;
}

/// The rules of an actor's special meter. It turns actor events into hooks, which each hero's class overrides.
class CharacterClassBase : public Component, public IBattleActorListener {
public:
    static constexpr int DEFAULT_MAX_SPECIAL = 3;
    static constexpr char DEFAULT_MANDATORY_ABILITY[] = "";

    /// Adds the component for that class to the object.
    static Ref<CharacterClassBase> ConstructCharacterClass(
        GameplayCommon::ClassTypes classType, const Ref<SceneObject>& object);
    /// The card that is in every first hand of that class.
    static std::string GetMandatoryAbilityForClass(GameplayCommon::ClassTypes classType);

    void Init(const Ref<ActorController>& actor);
    void OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args) override;

    Ref<ActorController> Target() const { return _target; }
    virtual int GetMaxSpecial() const { return DEFAULT_MAX_SPECIAL; }
    virtual bool CanActivateSpecial() const { return false; }
    /// Whether the card glows when the special is ready.
    virtual bool AbilityHasSpecial(const Ref<AbilityController>& /*ability*/) const { return false; }
    virtual bool CanUseAbility(const Ref<AbilityController>& /*ability*/) const { return true; }

protected:
    /// Puts the meter where the battle starts it. The actor has no abilities yet.
    virtual void ResetMeter() {}
    /// Not called for a stunned turn.
    virtual void TurnReady() {}
    virtual void TurnComplete() {}
    virtual void AbilityStarted(const Ref<AbilityController>& /*ability*/) {}
    /// The ability is empty when its activation was refused.
    virtual void AbilityCompleted(const Ref<AbilityController>& /*ability*/) {}
    virtual void OnDamaged(const Ref<ActorController>& /*actor*/, const Ptr<ActorEventArgs>& /*args*/) {}
    virtual void OnBlocked(const Ref<ActorController>& /*actor*/, const Ptr<ActorEventArgs>& /*args*/) {}

    // Despite their names, these three also hear of `Target` itself.
    virtual void OtherActorAbilityStarted(
        const Ref<ActorController>& /*actor*/, const Ref<AbilityController>& /*ability*/)
    {
    }
    virtual void OtherActorAbilityCompleted(
        const Ref<ActorController>& /*actor*/, const Ref<AbilityController>& /*ability*/)
    {
    }
    virtual void OnOtherActorKilled(const Ref<ActorController>& /*actor*/) {}

    void OnDestroyed() override;

    static bool CostsSpecial(const Ref<AbilityController>& ability);
    bool IsMeterFull() const;
    void EmptyMeter();
    /// A completed card pays its special cost while the special is ready, and otherwise adds to the meter.
    void SpendOrCharge(const QEL::Client::Gamedata::AbilityData& card);
    /// Applies the hidden card's effects afresh, so that they follow the meter.
    void RefreshBonus(std::string_view abilityID);
    void ShowMaxCallout(const std::string& icon, const std::string& textID);
    void SwapCard(std::string_view fromID, std::string_view toID);

private:
    void OtherActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args);

    Ref<ActorController> _target;
};

/// The class of everyone who has no special: enemies, companions and tutorial characters.
class GenericClass : public CharacterClassBase {};
