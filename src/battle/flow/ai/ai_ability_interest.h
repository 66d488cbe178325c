#pragma once

#include "base/ref.h"
#include "battle/flow/ai/ai_interest_base.h"

#include <string>

class AbilityController;

/// An ability that the AI may play, or that it seeks a target for.
class AIAbilityInterest : public QEL::Stavik::DynamicAI::AIInterestBase {
public:
    static QEL::Stavik::DynamicAI::AIInterests Convert(const List<Ref<AbilityController>>& abilities);

    explicit AIAbilityInterest(Ref<AbilityController> ability)
        : Ability(ability)
    {
    }

    std::string ToString() const;

    Ref<AbilityController> Ability;
};
