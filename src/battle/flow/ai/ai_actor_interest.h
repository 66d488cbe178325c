#pragma once

#include "base/ref.h"
#include "battle/flow/ai/ai_interest_base.h"

#include <string>

class ActorController;

/// An actor that the AI may target, or that it seeks an ability for.
class AIActorInterest : public QEL::Stavik::DynamicAI::AIInterestBase {
public:
    static QEL::Stavik::DynamicAI::AIInterests Convert(const List<Ref<ActorController>>& actors);

    explicit AIActorInterest(Ref<ActorController> actor)
        : Actor(actor)
    {
    }

    std::string ToString() const;

    Ref<ActorController> Actor;
};
