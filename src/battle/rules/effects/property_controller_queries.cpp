/*
 * Answers what others ask about an effect: conditions through `GetVariable` and the node methods,
 * rules through the checks of family and type, and the display through callout and icon. Many
 * answers start from `GetPropertyData`, which looks up the row for `ID` anew each time. A missing
 * row is no error: it reads as false, null or empty text, and the icon falls back to the
 * placeholder. Nothing here changes the effect's own settings or log.
 */
#include "battle/rules/effects/property_controller.h"

#include "base/format.h"
#include "base/text.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/tables/battle/property_data.h"
#include "engine/ui/art/sprite_sheet.h"
#include "progression/character_manager.h"

using GameplayCommon::PropertyTypes;
using ZANTHLogic::ComparisonTypes;
using ZANTHLogic::IConditional;
using ZANTHLogic::Variables::ComparisonTypeWrapper;

// Other comparison types and unknown names are not reported: the answer then has its type set but
// no value filled in.
ComparisonTypeWrapper PropertyController::GetVariable(ComparisonTypes comparisonType, std::string_view variableID)
{
    ComparisonTypeWrapper answer{comparisonType};
    if (comparisonType == ComparisonTypes::LIST)
        answer.L = GetStringListVariable(variableID);
    else if (comparisonType == ComparisonTypes::STRING)
        answer.S = GetStringVariable(variableID);
    return answer;
}

std::string PropertyController::GetStringVariable(std::string_view variableID) const
{
    return variableID == "id" ? ID : "";
}

List<std::string> PropertyController::GetStringListVariable(std::string_view variableID) const
{
    if (variableID != "prev_states")
        return {};
    // The events stand in the order they were posted, repeats included, so an activation followed
    // by a removal reads "activated", "deactivated".
    return _prevEventsLastActivation.Map([](const auto& event) { return base::ToLower(EnumName(event->EventType)); });
}

Ref<IConditional> PropertyController::Parent()
{
    return Ability;
}

Ref<IConditional> PropertyController::GetContainer()
{
    // An effect without an ability is its own container.
    return Ability ? Ability->GetContainer() : Ref<IConditional>(this);
}

IConditional::Nodes PropertyController::GetTargets()
{
    return {_lastTargets.begin(), _lastTargets.end()};
}

Ptr<PropertyData> PropertyController::GetPropertyData() const
{
    return Tables()->Properties->FindByPK(ID);
}

Ptr<FamilyData> PropertyController::GetFamilyData() const
{
    const auto data = GetPropertyData();
    return data ? data->GetFamilyData() : nullptr;
}

bool PropertyController::IsFamily(std::string_view family) const
{
    const auto data = GetPropertyData();
    return data && data->Family == family;
}

bool PropertyController::IsFamilyClass(std::string_view family) const
{
    const auto data = GetFamilyData();
    return data && data->FamilyClass == family;
}

bool PropertyController::IsPropertyType(PropertyTypes type) const
{
    const auto data = GetPropertyData();
    return data && data->PropertyType == type;
}

bool PropertyController::IsInterruptibleBy(ActorEvents actorEvent) const
{
    return Interrupts.Any(
        [actorEvent](const PropertyInterrupt& interrupt) { return interrupt.InterruptType == actorEvent; });
}

GameplayCommon::TargetTypes PropertyController::TargetPatternIn(const Ref<AbilityController>& ability) const
{
    // Reads the ability passed in, not `Ability`, so the effect need not be bound. The argument
    // must not be null while `UseAbilityTargets` is on.
    return UseAbilityTargets ? ability->AbilityTargetType : TargetType;
}

List<Ptr<DependencyGroup>> PropertyController::GetValidDependencies(const Ref<ActorController>& source,
    const Ref<ActorController>& target, const List<Ptr<OutputAction>>& previous) const
{
    // Empty both when there are no groups and when none holds. A caller has to look at
    // `DependencyGroups` to tell these apart.
    return DependencyGroups.FindAll([&](const auto& group) { return group->Validate(source, target, previous); });
}

Ptr<QEL::Client::Model::Ability> PropertyController::GetParentAsAbility() const
{
    const std::string cardID = Ability ? Ability->Object()->Name() : "";
    // The object's name must split into exactly two parts: "knight_slash" asks for the hero
    // "knight", and then for the ability by the whole name. Any other number of parts gives null.
    const auto parts = base::Split(cardID, '_');
    const auto hero = parts.size() == 2 ? CharacterManager::Instance()->FindCharacterById(parts[0]) : nullptr;
    return hero ? hero->GetAbilityFromId(cardID) : nullptr;
}

bool PropertyController::CanShowOutput(const Ptr<PropertyController>& controller, const Ptr<PropertyData>& data)
{
    if (!controller)
        return false;
    const auto row = data ? data : controller->GetPropertyData();
    // Damage shows whatever its duration. Another effect must act on landing and not stay: an
    // instant one with `Duration` 0 shows, one with `Duration` 2 does not.
    return row && (row->PropertyType == PropertyTypes::DAMAGE || (controller->Instant && row->Duration == 0));
}

std::string PropertyController::GetCalloutText() const
{
    using namespace ConstantsManager::CM;

    const auto family = GetFamilyData();
    if (!family || family->Callout.empty() || family->Callout == HIDE_CALLOUT)
        return {};
    if (family->Callout == TEXT_ONLY_CALLOUT)
        return family->GetLocalizedName();

    const auto sheet = engine::SpriteSheet::Find(INLINE_STATUS_TEMPLATE);
    const int icon
        = sheet ? sheet->Entries.FindIndex([&family](const auto& entry) { return entry.Name == family->Callout; }) : -1;
    // 0 is a valid index, so only a negative one means no sheet or no such entry. The text is then
    // empty, without even the family's name.
    return icon < 0 ? "" : Format(INLINE_STATUS_TEXT, icon) + " " + family->GetLocalizedName();
}

void PropertyController::Preload() const
{
    if (const auto data = GetPropertyData(); data && !data->Family.empty())
        GameplayUtility::LoadPropertyIcon(data->Family, AssetStorage::TEMPORARY);
}

Ptr<engine::Sprite> PropertyController::PropertyIcon2() const
{
    using GameplayUtility::LoadPropertyIconPicture;

    const auto data = GetPropertyData();
    const auto own
        = data && !data->Family.empty() ? LoadPropertyIconPicture(data->Family, AssetStorage::TEMPORARY) : nullptr;
    // The placeholder also steps in when the family is known but its own picture did not load.
    return own ? own : LoadPropertyIconPicture(GameplayUtility::PlaceholderIcon, AssetStorage::TEMPORARY);
}
