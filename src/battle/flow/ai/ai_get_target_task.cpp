/*
 * Collects the actors that an ability may aim at and hands them, with the source and the loaded
 * weighting, to a task result.
 */
#include "battle/flow/ai/ai_get_target_task.h"

#include "base/type.h"
#include "battle/flow/ai/ai_ability_interest.h"
#include "battle/flow/ai/ai_actor_interest.h"
#include "battle/flow/ai/ai_manager.h"
#include "battle/flow/ai/ai_scoring.h"
#include "battle/flow/ai/ai_target_weighting.h"

using namespace QEL::Stavik::DynamicAI;

REGISTER_TYPE(AIGetTargetTask);

Ptr<AITaskResultBase> AIGetTargetTask::Run(const Interest& source) const
{
    return New<AITargetTaskResult>(
        source, GetInterests(source), AIManager::Instance()->GetWeighting<AITargetWeighting>());
}

AIInterests AIGetTargetTask::GetInterests(const Interest& source) const
{
    // The ability needs an owner, since the candidates are found from that owner's point of view.
    return AIActorInterest::Convert(AIScoring::CandidateTargets(source.As<AIAbilityInterest>()->Ability));
}
