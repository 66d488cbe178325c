/*
 * Describes fighters and tells hero classes from the others. The class tests share one range
 * check, and names and descriptions go through `Localize` when asked for. Ability ids are resolved
 * through `Tables()` at each call, so the tables must be loaded by then.
 */
#include "client/data/tables/battle/character_data.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/ability_data.h"

namespace QEL::Client::Gamedata {

using GameplayCommon::ClassTypes;

namespace {

bool IsBaseClass(ClassTypes characterClass)
{
    // This relies on the order of the enumerators: a class inserted between these two would count
    // as a base class as well.
    return characterClass >= ClassTypes::DIZUZIR && characterClass <= ClassTypes::LION;
}

}  // namespace

void CharacterData::Describe(base::Type<CharacterData>& type)
{
    type.Field("id", &CharacterData::ID)
        .Field("mid", &CharacterData::ModelID)
        .Field("fid", &CharacterData::FriendlyName)
        .Field("did", &CharacterData::Description)
        .Field("cls", &CharacterData::ClassType)
        .Field("atyp", &CharacterData::AffinityType)
        .Field("eid", &CharacterData::EvoLookup)
        .Field("base_abil", &CharacterData::BaseAbility)
        .Field("initial_abils", &CharacterData::AbilityIDs)
        .Field("hidden_abils", &CharacterData::HiddenAbilities)
        .Field("elem_st", &CharacterData::ElementStrengths)
        .Field("elem_wk", &CharacterData::ElementWeaknesses)
        .Field("elem_nu", &CharacterData::ElementNull)
        .Field("elem_dr", &CharacterData::ElementDrain)
        .Field("ail_nu", &CharacterData::AilmentNull)
        .Field("ail_wk", &CharacterData::AilmentWeakness)
        .Field("_quantity", &CharacterData::_quantity);
}

bool CharacterData::IsHeroCharacter(ClassTypes characterClass)
{
    // `JACK` can lead a team without being one of the base heroes, so it is named here and not in
    // the shared range check.
    return IsBaseClass(characterClass) || characterClass == ClassTypes::JACK;
}

bool CharacterData::IsBaseCharacter() const
{
    return IsBaseClass(ClassType);
}

List<Ptr<AbilityData>> CharacterData::Abilities() const
{
    // These are the cards listed for this character, in list order, whereas
    // `GetCharacterAbilities` takes all cards of its class.
    return Tables()->Abilities->FindEach(AbilityIDs);
}

std::string CharacterData::GetLocalizedName() const
{
    return Localize(FriendlyName);
}

std::string CharacterData::GetLocalizedDescription() const
{
    return Localize(Description);
}

}  // namespace QEL::Client::Gamedata
