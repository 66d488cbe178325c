/*
 * Fills the task and weighting lists from their paths when the manager is created.
 */
#include "battle/flow/ai/ai_manager.h"

#include "battle/flow/ai/ai_utility.h"

namespace QEL::Stavik::DynamicAI {

void AIManager::OnCreated()
{
    LoadTasks();
    LoadWeightings();
}

void AIManager::LoadTasks()
{
    // Replaces the whole list, so loading again does not pile up entries.
    TaskRepository = AIUtility::Load<AITaskBase>(AIConstants::AI_TASKS_PATH);
}

void AIManager::LoadWeightings()
{
    WeightingRepository = AIUtility::Load<AIWeightingBase>(AIConstants::AI_WEIGHTINGS_PATH);
}

}  // namespace QEL::Stavik::DynamicAI
