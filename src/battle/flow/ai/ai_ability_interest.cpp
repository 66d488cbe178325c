/*
 * Wraps each ability in an interest of its own and formats one as text.
 */
#include "battle/flow/ai/ai_ability_interest.h"

#include "battle/actors/ability_controller.h"

using namespace QEL::Stavik::DynamicAI;

AIInterests AIAbilityInterest::Convert(const List<Ref<AbilityController>>& abilities)
{
    return abilities.Map([](const auto& ability) -> Ptr<AIInterestBase> { return New<AIAbilityInterest>(ability); });
}

std::string AIAbilityInterest::ToString() const
{
    // An empty reference prints as an empty name.
    return fmt::format("[AIAbilityInterest: Ability={0}]", Ability ? Ability->Object()->Name() : "");
}
