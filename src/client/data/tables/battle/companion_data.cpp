/*
 * Gives a companion its icon and texts from the character row that `CharacterDataID` names, since
 * its own row holds none. The character is looked up at every call. Without one, the icon and both
 * texts are empty strings.
 */
#include "client/data/tables/battle/companion_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void CompanionData::Describe(base::Type<CompanionData>& type)
{
    type.Field("id", &CompanionData::ID)
        .Field("rarity", &CompanionData::Rarity)
        .Field("cid", &CompanionData::CharacterDataID)
        .Field("Quantity", &CompanionData::Quantity);
}

std::string CompanionData::IconFor(std::string_view prefix, std::string_view characterId)
{
    constexpr size_t IdPrefixLength = 5;
    // The first five characters of the id are cut off, so "12345fox" adds "fox" to the prefix. The
    // length check comes first because `substr` throws when the start lies past the end; exactly
    // five characters leave just the prefix.
    return characterId.size() < IdPrefixLength ? "" : std::string(prefix).append(characterId.substr(IdPrefixLength));
}

Ptr<CharacterData> CompanionData::GetCharacterData() const
{
    return Tables()->Characters->FindByPK(CharacterDataID);
}

std::string CompanionData::GetIcon() const
{
    const auto character = GetCharacterData();
    return character ? IconFor("UI/CommonIcons/icon_", character->ID) : "";
}

std::string CompanionData::GetLocalizedName() const
{
    const auto character = GetCharacterData();
    return character ? character->GetLocalizedName() : "";
}

std::string CompanionData::GetLocalizedDescription() const
{
    const auto character = GetCharacterData();
    return character ? character->GetLocalizedDescription() : "";
}

}  // namespace QEL::Client::Gamedata
