/*
 * Describes card designs and picks the cards of a character. Two ways lead from a character to its
 * cards: by class, through a scan of the whole table, and by listed ids, through the key index of
 * `BaseGameData`. `FindEach` serves the second way, here for hidden abilities and in
 * `CharacterData::Abilities` for the initial ones.
 */
#include "client/data/tables/battle/ability_data.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/character_data.h"
#include "progression/tutorial/ftue_manager.h"

namespace QEL::Client::Gamedata {

void AbilityData::Describe(base::Type<AbilityData>& type)
{
    type.Field("id", &AbilityData::ID)
        .Field("fid", &AbilityData::FriendlyName)
        .Field("cls", &AbilityData::Class)
        .Field("activation", &AbilityData::ActivationType)
        .Field("req_evo_items", &AbilityData::EvoReqList)
        .Field("omit", &AbilityData::OmitMight)
        .Field("rarity", &AbilityData::Rarity)
        .Field("ability", &AbilityData::AbilityType)
        .Field("target", &AbilityData::TargetType)
        .Field("affinity", &AbilityData::AffinityType)
        .Field("element", &AbilityData::ElementType)
        .Field("Cooldown", &AbilityData::Cooldown)
        .Field("spc_add", &AbilityData::SpecialAdd)
        .Field("spc_cost", &AbilityData::SpecialCost)
        .Field("mana", &AbilityData::ManaCost)
        .Field("chabl", &AbilityData::ChildAbilityWeights)
        .Field("desc", &AbilityData::Description)
        .Field("_quantity", &AbilityData::_quantity);
}

std::string AbilityData::GetLocalizedName() const
{
    return Localize(FriendlyName);
}

std::string AbilityData::GetLocalizedDescription() const
{
    return Localize(Description);
}

List<Ptr<AbilityData>> AbilityWrapper::GetCharacterAbilities(const Ptr<CharacterData>& character) const
{
    auto deck = Items.FindAll([&](const auto& card) { return card->Class == character->ClassType; });
    if (FtueManager::Instance()->InTutorial())
        return deck;

    deck.SortBy([](const Ptr<AbilityData>& card) {
        // The lowest `int` puts innate cards first whatever their mana: innate 5, normal 3 and
        // normal 1 come out as innate 5, normal 1, normal 3.
        const bool innate = card->ActivationType == GameplayCommon::ActivationTypes::INNATE;
        return innate ? std::numeric_limits<int>::min() : card->ManaCost.GetValue();
    });
    return deck;
}

List<Ptr<AbilityData>> AbilityWrapper::GetCharacterHiddenAbilities(const Ptr<CharacterData>& character) const
{
    return FindEach(character->HiddenAbilities);
}

List<Ptr<AbilityData>> AbilityWrapper::FindEach(const List<std::string>& ids) const
{
    // Each id yields one entry in its own place, so three ids with an unknown second one give
    // three entries, the second empty. Callers must check an entry before using it.
    return ids.Map([this](const std::string& id) { return FindByPK(id); });
}

}  // namespace QEL::Client::Gamedata
