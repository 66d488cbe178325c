/*
 * Lets the rules engine read an ability as a node in a tree of conditionals. GetVariable answers
 * questions about its values by type and name, while the other methods lead to its parent, its
 * targets and its effects.
 */
#include "base/text.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/effects/property_controller.h"

using ZANTHLogic::IConditional;
using ZANTHLogic::Variables::ComparisonTypes;
using ZANTHLogic::Variables::ComparisonTypeWrapper;
using ZANTHLogic::Variables::EnumTypes;

ComparisonTypeWrapper AbilityController::GetVariable(ComparisonTypes comparisonType, std::string_view variableID)
{
    // A type and name that match no branch return the wrapper with just ComparisonType filled in.
    ComparisonTypeWrapper answer{.ComparisonType = comparisonType};
    if (comparisonType == ComparisonTypes::ENUM)
        answer.S = ReadEnumName(variableID);
    else if (comparisonType == ComparisonTypes::BOOL && variableID == "empowered")
        answer.B = Empowered();
    else if (comparisonType == ComparisonTypes::INT && variableID == "rarity")
        answer.I = Row()->Rarity;
    else if (comparisonType == ComparisonTypes::STRING && variableID == "id")
        answer.S = _abilityBase->Id;
    else if (comparisonType == ComparisonTypes::LIST && variableID == "prev_events")
        answer.L = _prevEventsLastActivation.Map(
            [](const auto& event) { return base::ToLower(EnumName(event->EventType)); });
    return answer;
}

std::string AbilityController::ReadEnumName(std::string_view variableID) const
{
    // The ID has to parse as an EnumTypes name; a parsed type without a case gives an empty
    // string.
    switch (ParseEnum<EnumTypes>(variableID).value()) {
    case EnumTypes::CLASS_TYPE:
        return EnumName(Row()->Class);
    case EnumTypes::AFFINITY_TYPE:
        return EnumName(Row()->AffinityType);
    case EnumTypes::ELEMENT_TYPE:
        return EnumName(Row()->ElementType);
    case EnumTypes::ACTIVATION_TYPE:
        return EnumName(Row()->ActivationType);
    case EnumTypes::ABILITY_TYPE:
        return EnumName(Row()->AbilityType);
    case EnumTypes::RANGE_TYPE:
        return EnumName(AbilityRangeType);
    case EnumTypes::FACTION_TYPE:
        return EnumName(AbilityFactionType);
    case EnumTypes::TARGET_TYPE:
        return EnumName(AbilityTargetType);
    default:
        return {};
    }
}

Ref<IConditional> AbilityController::Parent()
{
    return _parent;
}

Ref<IConditional> AbilityController::GetContainer()
{
    // Climbs from parent to parent; a node without a parent is its own container.
    return _parent ? _parent->GetContainer() : this;
}

IConditional::Nodes AbilityController::GetTargets()
{
    // The list can hold the same actor more than once, one entry for each primary hit.
    return {_targets.begin(), _targets.end()};
}

IConditional::Nodes AbilityController::GetLastImmediateTargets()
{
    // Empty from Activate until the first hit lands, then holds the target of the latest hit
    // alone.
    return {_lastImmediateTargets.begin(), _lastImmediateTargets.end()};
}

IConditional::Nodes AbilityController::GetChildren()
{
    return {PropertyControllers.begin(), PropertyControllers.end()};
}
