#include "battle/rules/effects/actor_attribute_mappings.h"

#include "base/not_built.h"

namespace ActorAttributeMappings {

auto AllAilmentIDs() -> const List<std::string>&
{
    NOT_BUILT();
    static const List<std::string> none;
    return none;
}

auto AllDOTIDs() -> const List<std::string>&
{
    NOT_BUILT();
    static const List<std::string> none;
    return none;
}

auto AllPerkIDs() -> const List<std::string>&
{
    NOT_BUILT();
    static const List<std::string> none;
    return none;
}

auto AllBuffIDs() -> const List<std::string>&
{
    NOT_BUILT();
    static const List<std::string> none;
    return none;
}

auto CalcUsingModType(int a, int b, GameplayCommon::ModTypes t) -> int
{
    NOT_BUILT();
    return {};
}

auto AdjustAttributeByID(
    const Ref<ActorController>& actor, std::string_view id, int amount, GameplayCommon::ModTypes modType) -> int
{
    NOT_BUILT();
    return {};
}

auto AdjustAttributeByOutputInfo(const Ref<ActorController>& actor, const Ptr<OutputData>& outputInfo) -> int
{
    NOT_BUILT();
    return {};
}

auto GetAttributeByID(const Ref<ActorController>& actor, std::string_view id, bool getInitial) -> int
{
    NOT_BUILT();
    return {};
}

auto GetInitialAttributeByID(const Ref<ActorController>& actor, std::string_view id) -> int
{
    NOT_BUILT();
    return {};
}

auto GetCurrentAttributeByID(const Ref<ActorController>& actor, std::string_view id) -> int
{
    NOT_BUILT();
    return {};
}

auto GetAttributeByID(const Ptr<Character>& character, std::string_view id) -> int
{
    NOT_BUILT();
    return {};
}

}  // namespace ActorAttributeMappings
