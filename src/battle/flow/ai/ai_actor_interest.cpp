/*
 * Wraps each actor in an interest of its own and formats one as text.
 */
#include "battle/flow/ai/ai_actor_interest.h"

#include "battle/actors/actor_controller.h"

using namespace QEL::Stavik::DynamicAI;

AIInterests AIActorInterest::Convert(const List<Ref<ActorController>>& actors)
{
    return actors.Map([](const auto& actor) -> Ptr<AIInterestBase> { return New<AIActorInterest>(actor); });
}

std::string AIActorInterest::ToString() const
{
    // An empty reference prints as an empty string.
    return fmt::format("[AIActorInterest: Actor={0}]", Actor ? Actor->ToString() : "");
}
