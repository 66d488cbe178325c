/*
 * Maps the tables of a game-data document to the members that hold them and gives the rest of the
 * client a short way to the loaded set. The header just declares the table classes, so their full
 * definitions come in here through all_tables.h. Table code such as GetNextEvoData starts from
 * Tables() and picks a member to search.
 */
#include "client/data/tables/gamedata_wrapper.h"

#include "base/type.h"
#include "client/data/gamedata_manager.h"
#include "client/data/tables/all_tables.h"

namespace QEL::Client::Gamedata {

void GamedataWrapper::Describe(base::Type<GamedataWrapper>& type)
{
    // The strings are the names of the tables in the document and must match it letter for letter,
    // including spellings such as "dailyrewardcalender" and "abilityupgradexp"; correcting one
    // here alone would cut the table off from its data. Some differ from their member, as
    // "constant" fills Constants and "pvpemoteslogic" fills PvPEmotesAIData. SettingsLocalization
    // is left out on purpose of this mapping, since its texts come from another document. A new
    // table needs both a member in the header and a line here.
    type.Field("characters", &GamedataWrapper::Characters)
        .Field("evolution", &GamedataWrapper::Evolution)
        .Field("stats", &GamedataWrapper::Stats)
        .Field("abilities", &GamedataWrapper::Abilities)
        .Field("companions", &GamedataWrapper::Companions)
        .Field("properties", &GamedataWrapper::Properties)
        .Field("families", &GamedataWrapper::Families)
        .Field("constant", &GamedataWrapper::Constants)
        .Field("campaign", &GamedataWrapper::Campaign)
        .Field("battle", &GamedataWrapper::Battle)
        .Field("items", &GamedataWrapper::Items)
        .Field("itemtypes", &GamedataWrapper::ItemTypes)
        .Field("gems", &GamedataWrapper::Gems)
        .Field("treasure", &GamedataWrapper::Treasure)
        .Field("hazards", &GamedataWrapper::Hazards)
        .Field("playerexperience", &GamedataWrapper::PlayerExperience)
        .Field("characterexperience", &GamedataWrapper::CharacterExperience)
        .Field("charactertalentexperience", &GamedataWrapper::CharacterTalentExperience)
        .Field("abilitylevelrequirements", &GamedataWrapper::AbilityLevelRequirements)
        .Field("abilitycostrequirements", &GamedataWrapper::AbilityCostRequirements)
        .Field("abilityupgradexp", &GamedataWrapper::AbilityUpgradeXp)
        .Field("companionlevelrequirements", &GamedataWrapper::CompanionLevelRequirements)
        .Field("companioncostrequirements", &GamedataWrapper::CompanionCostRequirements)
        .Field("companionupgradexp", &GamedataWrapper::CompanionUpgradeXp)
        .Field("featureunlock", &GamedataWrapper::FeatureUnlock)
        .Field("achievements", &GamedataWrapper::Achievements)
        .Field("localization", &GamedataWrapper::Localization)
        .Field("dialogue", &GamedataWrapper::Dialogue)
        .Field("catalog", &GamedataWrapper::Catalog)
        .Field("fte", &GamedataWrapper::FTE)
        .Field("ftetesting", &GamedataWrapper::FTETesting)
        .Field("telemetry", &GamedataWrapper::Telemetry)
        .Field("pvpleagues", &GamedataWrapper::PvpLeaguesData)
        .Field("pvpemotes", &GamedataWrapper::PvPEmotesData)
        .Field("pvpemoteslogic", &GamedataWrapper::PvPEmotesAIData)
        .Field("guildlocations", &GamedataWrapper::GuildLocations)
        .Field("donationrewards", &GamedataWrapper::DonationRewards)
        .Field("dailyrewardcalender", &GamedataWrapper::DailyLoginRewards)
        .Field("loginbonus", &GamedataWrapper::LoginBonusRewards)
        .Field("eventinfo", &GamedataWrapper::EventInfo)
        .Field("rainbowroadrewards", &GamedataWrapper::RodevovErezRewards)
        .Field("pvpseasonrewards", &GamedataWrapper::PVPSeasonRewards)
        .Field("pvpseasontrophiesrewards", &GamedataWrapper::PVPSeasonTrophiesRewards)
        .Field("chatrooms", &GamedataWrapper::ChatRooms);
}

// Asks the manager at each call and stores nothing, so a caller sees the set that is current at
// that moment. Code that makes several related lookups can keep the returned pointer to stay on
// one set.
Ptr<GamedataWrapper> Tables()
{
    const auto manager = GamedataManager::Instance();
    // The manager itself may not exist, for example early or late in the program's life, and then
    // the answer is null just as when it has no data.
    return manager ? manager->Gamedata() : nullptr;
}

}  // namespace QEL::Client::Gamedata
