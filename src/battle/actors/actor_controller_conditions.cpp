/*
 * Answers the questions that rule conditions ask about an actor. In GetVariable the comparison
 * type decides both where the name is looked up and which field of the answer is filled, so the
 * caller has to read the field that belongs to its type. The Read methods give zero, an empty text
 * or an empty list for a name they do not know, so a misspelt name fails quietly.
 */
#include "base/text.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/battle_numbers.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "client/data/model/heroes/character.h"

using ZANTHLogic::Variables::ComparisonTypes;
using ZANTHLogic::Variables::ComparisonTypeWrapper;
using ZANTHLogic::Variables::EnumTypes;

ComparisonTypeWrapper ActorController::GetVariable(ComparisonTypes comparisonType, std::string_view variableID)
{
    ComparisonTypeWrapper answer{.ComparisonType = comparisonType};
    switch (comparisonType) {
    case ComparisonTypes::BOOL:
        // A flag is true while at least one property of the named family is active, so "stun"
        // gives the same answer as Stunned.
        answer.B = _propertiesControl->CountByFamily(variableID) > 0;
        break;
    case ComparisonTypes::FLOAT:
        answer.F = static_cast<float>(ActorAttributeMappings::GetAttributeByID(this, variableID, false));
        break;
    case ComparisonTypes::INT:
        answer.I = ActorAttributeMappings::GetAttributeByID(this, variableID, false);
        break;
    case ComparisonTypes::PERCENTAGE:
        // Shares the F field with FLOAT, but holds a fraction of the maximum instead of an
        // attribute's value.
        answer.F = ReadFraction(variableID);
        break;
    case ComparisonTypes::STRING:
        answer.S = ReadText(variableID);
        break;
    case ComparisonTypes::ENUM:
        answer.S = ReadEnumName(variableID);
        break;
    case ComparisonTypes::LIST:
        answer.L = ReadList(variableID);
        break;
    case ComparisonTypes::NONE:
        break;
    }
    return answer;
}

float ActorController::ReadFraction(std::string_view variableID) const
{
    // Only health can be read as a fraction. The test for zero also keeps the division below from
    // failing before MaxHealth is set.
    if (variableID != "hp" || MaxHealth == 0)
        return 0;
    // The result is a fraction and not a number up to 100: 1 health of 3 gives 0.333. Conditions
    // that test for equality have to allow for the three decimals.
    return GameplayUtility::RoundToDecimalPlaces(static_cast<float>(Health) / static_cast<float>(MaxHealth), 3);
}

std::string ActorController::ReadText(std::string_view variableID) const
{
    if (variableID == "id")
        return _data->ID;
    if (variableID == "owner")
        return OwnerID;
    return variableID == "last_emote" ? LastEmoteSent : "";
}

std::string ActorController::ReadEnumName(std::string_view variableID) const
{
    // A name that does not parse leaves the optional empty, which equals neither enumerator, so
    // the answer is an empty text.
    const std::optional<EnumTypes> enumeration = ParseEnum<EnumTypes>(variableID);
    if (enumeration == EnumTypes::CLASS_TYPE)
        return EnumName(CharacterRow()->ClassType);
    return enumeration == EnumTypes::AFFINITY_TYPE ? EnumName(CharacterRow()->AffinityType) : "";
}

List<std::string> ActorController::ReadList(std::string_view variableID) const
{
    // Event names are given in lower case, so a condition has to look for "damaged" and not
    // "DAMAGED".
    if (variableID == "prev_events")
        return _prevEventsLastTurn.Map([](const auto& event) { return base::ToLower(EnumName(event->ActorEvent)); });
    if (variableID == "active_property_families")
        return _propertiesControl->GetActiveFamilies();
    if (variableID == "active_property_ids")
        return _propertiesControl->GetActiveIDs();
    if (variableID == "removed_last_turn_property_ids")
        return _propertiesControl->PropertiesRemovedLastTurn();
    return {};
}

bool ActorController::HasState(GameplayCommon::CoreStateKeys key, std::string_view value)
{
    // Any other key is answered with false, whatever the value.
    return key == GameplayCommon::CoreStateKeys::ACTIVE_PROPERTY_ID && _propertiesControl->Contains(value);
}

ActorController::Nodes ActorController::GetChildren()
{
    // The actor's abilities are its child nodes, copied into a new list on each call, so changing
    // that list does not change the actor.
    return {AbilityControllers.begin(), AbilityControllers.end()};
}
