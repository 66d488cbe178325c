/*
 * Supplies the steps that ability tests share. Begin starts the battle and evens out the actors,
 * Give hands out a card and listens to it, and Play uses it and waits. What the cards report
 * gathers in Heard, which the last helpers filter.
 */
#include "tests/battle/abilities/ability_test.h"

#include "battle/actors/actor_factory.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_manager.h"
#include "fx/actor/actor_animation_control.h"

void AbilityTest::Begin(const std::string& lead)
{
    // The row is changed before the battle starts, so that the opponents are created from it.
    SetRow("characters", "{id: enemy_snuffling, elem_wk: [], initial_abils: []}");
    StartBattle({.Player = {lead, "comp_burr", "comp_puddock"}, .Waves = {Lineup::Team(3, "enemy_snuffling")}});
    for (const Ref<ActorController>& actor : Battle()->Factory()->ActorPool()) {
        // Raising both values keeps the actors at full health; without evasion no hit is lost to
        // chance.
        actor->Health = actor->MaxHealth = PlentyOfHealth;
        actor->Evasion = 0;
    }
}

Ref<AbilityController> AbilityTest::Give(const Ref<ActorController>& actor, const std::string& id)
{
    Ref<AbilityController> card = actor->GetAbility(id);
    // A card the actor already holds skips this part. A new one has to be wired to the battle and
    // the actor, and its effects to the battle, before it can react to anything.
    if (!card) {
        card = AbilityController::LoadAbility(actor, Ability::ValueOf(Tables()->Abilities->FindByPK(id), 1));
        actor->AbilityControllers.Add(card);
        card->RegisterForEvents(Battle());
        card->RegisterForEvents(actor);
        for (const Ptr<PropertyController>& effect : card->PropertyControllers)
            effect->RegisterForEvents(Battle());
    }
    card->RegisterForEvents(this);
    return card;
}

void AbilityTest::Play(const Ref<AbilityController>& card, const Ref<ActorController>& target)
{
    // Leaves just the events of this use, plus whatever follows it.
    Heard.Clear();
    Use(card->Actor, card->Object()->Name(), target ? target : Foe());
    AwaitRest(card);
}

bool AbilityTest::AwaitRest(const Ref<AbilityController>& card)
{
    // State, activity and animation need not settle in the same moment, so rest means all three at
    // once.
    const auto isAtRest = [card] {
        return card->CurrentState() == AbilityController::AbilityStates::IDLE && !card->AbilityActive
            && card->ParentAnimControl->IsPlaying("idle");
    };
    return RunUntil(isAtRest, 10);
}

List<Ptr<OutputAction>> AbilityTest::ActionsOf(const Ref<AbilityController>& card)
{
    // The ID of the first primary hit leads to the group shared by the outputs of that use.
    const std::string firstHit = card->GetOutputActionID(0, OutputManagerUtility::PrimaryHit);
    return OutputManager::Instance()->GetActionsByGroupID(OutputManagerUtility::FormatGroupIDFromActionID(firstHit));
}

AbilityTest::Events AbilityTest::HeardTypes() const
{
    return Heard.Map([](const auto& args) { return args->EventType; });
}

List<Ptr<AbilityEventArgs>> AbilityTest::Hits() const
{
    return Heard.FindAll([](const auto& args) { return args->EventType == AbilityEvents::HIT; });
}
