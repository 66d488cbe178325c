/*
 * Gives the actor tests their shared tools: a log that turns one actor's events into text, and
 * helpers that stage a battle and put it straight into its fighting phase. Staging has to come
 * first, since the jump into the fight works on the actors and the battle it has made.
 */
#include "tests/battle/actors/actor_test.h"

#include "base/text.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_factory.h"
#include "battle/rules/outputs/output_data.h"
#include "presentation/camera/super_cam_manager.h"

std::string ActorLog::Take(const List<ActorEvents>& kinds)
{
    List<std::string> names;
    // Reading swaps in an empty list, so events of kinds that were not asked for are dropped as
    // well and do not turn up in a later call.
    for (const Ptr<ActorEventArgs>& event : std::exchange(_events, {})) {
        // An amount of zero is left out and the bare name remains.
        if (kinds.IsEmpty() || kinds.Contains(event->ActorEvent))
            names.Add(EnumName(event->ActorEvent) + (event->IntAmount ? fmt::format("({})", event->IntAmount) : ""));
    }
    return base::Join(names, " ");
}

void ActorLog::OnActorEvent(const Ref<ActorController>& /*actor*/, const Ptr<ActorEventArgs>& args)
{
    _events.Add(args);
}

Ptr<OutputData> ActorTest::Output(int value)
{
    const auto output = New<OutputData>();
    output->OutputValue = value;
    return output;
}

List<std::string> ActorTest::Hand(const Ref<ActorController>& actor)
{
    return actor->EquippedAbilities().Map(IdOf);
}

void ActorTest::Stage(const Lineup::Team& players, const Lineup::Team& opponents, FightType fight)
{
    SetUpBattle({.Player = players, .Waves = {opponents}, .Type = fight});
}

void ActorTest::StartFighting()
{
    for (const Ref<ActorController>& actor : Battle()->Factory()->ActorPool()) {
        actor->Object()->ResetLocalPose();
        actor->ChangeState(ActorStates::IDLE);
    }
    Battle()->SetBattleState(BattleStates::RUNNING);
    Battle()->ChangeBattlePhase(BattlePhases::FIGHT);
    SuperCamManager::PlaySequence(SuperCamManager::IdleSequence());
}
