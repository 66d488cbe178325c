/*
 * Declares the set of tables that make up the game data, along with the function that reaches the
 * current set. Each table hangs on its own pointer, and rows refer to one another by id, so going
 * from one row to another means coming back here through Tables() and searching the right table.
 */
#pragma once

#include "base/describe.h"

namespace QEL::Client::Gamedata {

// Declared but not defined here, because the table headers include this one, and including them in
// turn would make a circle. Code that follows one of the pointers below must include the header of
// that table itself.
class AbilityCostRequirementsDataWrapper;
class AbilityLevelRequirementsDataWrapper;
class AbilityUpgradeXpDataWrapper;
class AbilityWrapper;
class AchievementsWrapper;
class BattleWrapper;
class CampaignWrapper;
class CatalogWrapper;
class CharacterWrapper;
class ChatRoomsDataWrapper;
class CompanionWrapper;
class ConstantWrapper;
class DailyLoginRewardsDataWrapper;
class DialogueWrapper;
class DonationRewardsDataWrapper;
class EventInfoWrapper;
class EvolutionWrapper;
class ExperienceDataWrapper;
class FamilyWrapper;
class FeatureWrapper;
class FTEWrapper;
class GemWrapper;
class HazardWrapper;
class ItemsWrapper;
class ItemTypesWrapper;
class LocalizationWrapper;
class LoginBonusRewardsDataWrapper;
class PlayerExperienceDataWrapper;
class PropertyWrapper;
class PVPEmotesAIWrapper;
class PvPEmotesWrapper;
class PvpLeaguesDataWrapper;
class PVPSeasonRewardsDataWrapper;
class PVPSeasonTrophiesRewardsDataWrapper;
class RodevovErezRewardsDataWrapper;
class StatWrapper;
class TelemetryWrapper;
class TreasureWrapper;

/// The tables of one game-data document. A table that the document lacks is empty.
struct GamedataWrapper {
    // Covers the members that are read from the main document; SettingsLocalization is not among
    // them and has to be filled separately.
    static void Describe(base::Type<GamedataWrapper>& type);

    Ptr<CharacterWrapper> Characters;
    // Searched by EvolutionData to find the next step of a character.
    Ptr<EvolutionWrapper> Evolution;
    Ptr<StatWrapper> Stats;
    Ptr<AbilityWrapper> Abilities;
    Ptr<CompanionWrapper> Companions;
    Ptr<PropertyWrapper> Properties;
    // Searched by PropertyData to find the family of an effect.
    Ptr<FamilyWrapper> Families;
    Ptr<ConstantWrapper> Constants;
    Ptr<CampaignWrapper> Campaign;
    Ptr<BattleWrapper> Battle;
    Ptr<ItemsWrapper> Items;
    Ptr<ItemTypesWrapper> ItemTypes;
    Ptr<GemWrapper> Gems;
    Ptr<TreasureWrapper> Treasure;
    Ptr<HazardWrapper> Hazards;
    Ptr<PlayerExperienceDataWrapper> PlayerExperience;
    // Shares its type with the talent table below, so the compiler will not notice if the two are
    // swapped.
    Ptr<ExperienceDataWrapper> CharacterExperience;
    Ptr<ExperienceDataWrapper> CharacterTalentExperience;
    Ptr<AbilityLevelRequirementsDataWrapper> AbilityLevelRequirements;
    Ptr<AbilityCostRequirementsDataWrapper> AbilityCostRequirements;
    Ptr<AbilityUpgradeXpDataWrapper> AbilityUpgradeXp;
    // The three companion tables reuse the classes of the ability tables: same layout of rows,
    // separate data. Take care to pick the member that fits the kind of card.
    Ptr<AbilityLevelRequirementsDataWrapper> CompanionLevelRequirements;
    Ptr<AbilityCostRequirementsDataWrapper> CompanionCostRequirements;
    Ptr<AbilityUpgradeXpDataWrapper> CompanionUpgradeXp;
    Ptr<FeatureWrapper> FeatureUnlock;
    Ptr<AchievementsWrapper> Achievements;
    Ptr<LocalizationWrapper> Localization;
    Ptr<DialogueWrapper> Dialogue;
    Ptr<CatalogWrapper> Catalog;
    Ptr<FTEWrapper> FTE;
    // A second table of the same type as FTE, read from "ftetesting"; the two are not merged here.
    Ptr<FTEWrapper> FTETesting;
    Ptr<TelemetryWrapper> Telemetry;
    Ptr<PvpLeaguesDataWrapper> PvpLeaguesData;
    Ptr<PvPEmotesWrapper> PvPEmotesData;
    Ptr<PVPEmotesAIWrapper> PvPEmotesAIData;
    // Uses the localization class although it is a table of its own, so its entries are not found
    // through Localization.
    Ptr<LocalizationWrapper> GuildLocations;
    Ptr<DonationRewardsDataWrapper> DonationRewards;
    Ptr<DailyLoginRewardsDataWrapper> DailyLoginRewards;
    Ptr<LoginBonusRewardsDataWrapper> LoginBonusRewards;
    Ptr<EventInfoWrapper> EventInfo;
    Ptr<RodevovErezRewardsDataWrapper> RodevovErezRewards;
    Ptr<PVPSeasonRewardsDataWrapper> PVPSeasonRewards;
    Ptr<PVPSeasonTrophiesRewardsDataWrapper> PVPSeasonTrophiesRewards;
    Ptr<ChatRoomsDataWrapper> ChatRooms;

    /// The texts of a language other than English, which come in a document of their own.
    Ptr<LocalizationWrapper> SettingsLocalization;
};

/// Short for `GamedataManager::Instance()->Gamedata()`; none until a document has been read.
Ptr<GamedataWrapper> Tables();

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::GamedataWrapper;
using QEL::Client::Gamedata::Tables;
