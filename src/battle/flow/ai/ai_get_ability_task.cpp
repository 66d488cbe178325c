/*
 * Collects the cards that an actor can play now and hands them, with the source and the loaded
 * weighting, to a task result. The weighting is looked up anew on each run.
 */
#include "battle/flow/ai/ai_get_ability_task.h"

#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/ai/ai_ability_interest.h"
#include "battle/flow/ai/ai_ability_weighting.h"
#include "battle/flow/ai/ai_actor_interest.h"
#include "battle/flow/ai/ai_manager.h"
#include "battle/flow/ai/ai_scoring.h"

using namespace QEL::Stavik::DynamicAI;

REGISTER_TYPE(AIGetAbilityTask);

Ptr<AITaskResultBase> AIGetAbilityTask::Run(const Interest& source) const
{
    return New<AIAbilityTaskResult>(
        source, GetInterests(source), AIManager::Instance()->GetWeighting<AIAbilityWeighting>());
}

AIInterests AIGetAbilityTask::GetInterests(const Interest& source) const
{
    // The source has to be an AIActorInterest that holds an actor.
    const Ref<ActorController> actor = source.As<AIActorInterest>()->Actor;
    return AIAbilityInterest::Convert(
        actor->AbilityControllers.FindAll([&](const auto& ability) { return AIScoring::IsPlayable(ability, actor); }));
}
