#pragma once

#include "battle/flow/ai/ai_task_base.h"

/// The actors that an ability can aim at, weighed.
class AITargetTaskResult : public QEL::Stavik::DynamicAI::AITaskResultBase {
public:
    using AITaskResultBase::AITaskResultBase;
};

/// Chooses a target. Its source is an `AIAbilityInterest`, and its candidates are `AIActorInterest`s.
class AIGetTargetTask : public QEL::Stavik::DynamicAI::AITaskBase {
public:
    using Interest = Ptr<QEL::Stavik::DynamicAI::AIInterestBase>;

    Ptr<QEL::Stavik::DynamicAI::AITaskResultBase> Run(const Interest& source) const override;
    List<Interest> GetInterests(const Interest& source) const override;
};
