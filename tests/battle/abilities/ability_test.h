#pragma once

#include "battle/actors/ability_controller.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "tests/support/battle_test.h"

/// A battle that stands still while the player's lead waits for a card, and in which nobody dies by accident.
/// Any actor can be given any card and made to use it.
class AbilityTest : public BattleTest, public base::Object, public IAbilityListener {
protected:
    using Events = List<AbilityEvents>;

    static constexpr int PlentyOfHealth = 100'000;

    /// The lead has two companions, and three opponents whom no element hurts more or less.
    void Begin(const std::string& lead = "lion");
    /// The actor's own card, or else a new one. Its events go into `Heard`.
    Ref<AbilityController> Give(const Ref<ActorController>& actor, const std::string& id);
    /// Runs until the use is over, its hits have landed and the actor stands in its place again.
    void Play(const Ref<AbilityController>& card, const Ref<ActorController>& target = {});
    static bool AwaitRest(const Ref<AbilityController>& card);

    /// Those of the card's latest use.
    static List<Ptr<OutputAction>> ActionsOf(const Ref<AbilityController>& card);
    static bool Has(const Ref<ActorController>& actor, std::string_view effectId)
    {
        return actor->PropertiesControl()->Contains(effectId);
    }
    Events HeardTypes() const;
    List<Ptr<AbilityEventArgs>> Hits() const;

    void OnAbilityEvent(const Ptr<AbilityEventArgs>& args) override { Heard.Add(args); }

    List<Ptr<AbilityEventArgs>> Heard;
};
