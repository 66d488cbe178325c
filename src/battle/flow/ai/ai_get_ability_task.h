#pragma once

#include "battle/flow/ai/ai_task_base.h"

/// The cards that an actor can play, weighed.
class AIAbilityTaskResult : public QEL::Stavik::DynamicAI::AITaskResultBase {
public:
    using AITaskResultBase::AITaskResultBase;
};

/// Chooses a card. Its source is an `AIActorInterest`, and its candidates are `AIAbilityInterest`s.
class AIGetAbilityTask : public QEL::Stavik::DynamicAI::AITaskBase {
public:
    using Interest = Ptr<QEL::Stavik::DynamicAI::AIInterestBase>;

    Ptr<QEL::Stavik::DynamicAI::AITaskResultBase> Run(const Interest& source) const override;
    List<Interest> GetInterests(const Interest& source) const override;
};
