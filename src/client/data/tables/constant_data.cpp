/*
 * Reads tuning values out of a table whose rows are all text. The generic readers find a row by
 * key and parse it, and the named getters wrap them with a fixed key and, for some, a built-in
 * fallback. Two rules for defaults exist side by side: the generic readers use theirs just for a
 * missing row, while NonZeroOr and PositiveOr also replace values that were found. Nothing is
 * cached, so each call looks up and parses again.
 */
#include "client/data/tables/constant_data.h"

#include "base/numbers.h"
#include "base/text.h"
#include "base/type.h"
#include "client/data/constants/data_constants.h"
#include "client/data/localization/localization_manager.h"

namespace QEL::Client::Gamedata {

using namespace ConstantsManager::DataConstants;

// Takes the first entry of the language list, so that entry must stay the language that is
// supported without any data.
const List<std::string> ConstantWrapper::SUPPORTED_DEFAULT = {std::string(LocalizationManager::language_abbr.front())};

void ConstantData::Describe(base::Type<ConstantData>& type)
{
    type.Field("id", &ConstantData::ID).Field("value", &ConstantData::Value);
}

int ConstantWrapper::GetIntConstant(std::string_view key, int defaultValue) const
{
    // The default stands in for a missing row alone. With a default of 5, no row gives 5, a row
    // "12" gives 12 and a row "abc" gives 0.
    const auto row = FindByPK(key);
    return row ? base::ParseInt(row->Value).value_or(0) : defaultValue;
}

float ConstantWrapper::GetFloatConstant(std::string_view key, float defaultValue) const
{
    // Same rule as for integers: text that does not parse gives 0, not the default.
    const auto row = FindByPK(key);
    return row ? base::ParseFloat(row->Value).value_or(0) : defaultValue;
}

double ConstantWrapper::GetDoubleConstant(std::string_view key, double defaultValue) const
{
    // Use this reader for large numbers such as times: a double holds whole numbers exactly up to
    // 2^53, a float just up to 2^24.
    const auto row = FindByPK(key);
    return row ? base::ParseDouble(row->Value).value_or(0) : defaultValue;
}

std::string ConstantWrapper::GetStringConstant(std::string_view key) const
{
    // A missing row and a row with an empty value look the same to the caller.
    const auto row = FindByPK(key);
    return row ? row->Value : "";
}

List<std::string> ConstantWrapper::GetSupportedLanguages() const
{
    // Starts from a copy, so the shared default list is not changed by what is added below.
    List<std::string> languages = SUPPORTED_DEFAULT;
    // A missing or empty row leaves the default language alone in the list. With "de,fr" the
    // result is the default, "de" and "fr"; duplicates are not removed, so a row that repeats the
    // default lists it twice.
    if (const std::string others = GetStringConstant(SUPPORTED_LANGUAGES_KEY); !others.empty())
        languages.AddRange(base::Split(others, ','));
    return languages;
}

int ConstantWrapper::NonZeroOr(std::string_view key, int fallback) const
{
    // The lookup defaults to 0, so a missing row, unreadable text and a plain 0 all end in the
    // fallback. A negative number passes: with a fallback of 10, "0" gives 10 but "-5" gives -5.
    const int value = GetIntConstant(key);
    return value != 0 ? value : fallback;
}

int ConstantWrapper::PositiveOr(std::string_view key, int fallback) const
{
    // Stricter than NonZeroOr: negative numbers are replaced as well, so with a fallback of 4 both
    // "0" and "-5" give 4 and the result is positive as long as the fallback is.
    const int value = GetIntConstant(key);
    return value > 0 ? value : fallback;
}

double ConstantWrapper::GetEnergyRecoverMinutes() const
{
    // No built-in value here: 0 means that the row is missing, is not a number or really says 0,
    // and a caller that divides by the result has to check for it.
    return GetDoubleConstant(ENERGY_RECOVER_MINUTES, 0);
}

double ConstantWrapper::GetGemToEssencesConversionRate() const
{
    return GetDoubleConstant(CONVERSION_GEM_TO_ESSENCES, 0);
}

double ConstantWrapper::GetSpecialEventEndTime() const
{
    // The number is passed on as the row has it, without any conversion of unit or time zone.
    return GetDoubleConstant(SPECIAL_EVENT_ENDTIME, 0);
}

int ConstantWrapper::GetMaxPVPChestSlots() const
{
    // Goes through PositiveOr, so the count is at least 1 whatever the row says.
    return PositiveOr(MAX_PVP_CHEST_SLOTS, 4);
}

int ConstantWrapper::GetPVPMatchSendAsyncTimeoutSeconds() const
{
    // A wait of 0 or less cannot come out of this; such a row gives 40.
    return PositiveOr(MATCH_REQUEST_MAX_TIMEOUT_SECONDS, 40);
}

int ConstantWrapper::GetPVPFriendlyBattleTimeout() const
{
    return PositiveOr(FRIENDLY_MATCH_REQUEST_MAX_TIMEOUT_SECONDS, 60);
}

int ConstantWrapper::GetPrismShopBuyMultipleAmount() const
{
    return NonZeroOr(PRISM_SHOP_MULTI_QUANTITY, 10);
}

int ConstantWrapper::GetPrismShopBuyMultipleDiscount() const
{
    // A row of 0 also gives 30, so the data cannot express "no discount" with a 0.
    return NonZeroOr(PRISM_SHOP_MULTI_DISCOUNT, 30);
}

int ConstantWrapper::GetRMATimerAmount() const
{
    return NonZeroOr(RMA_TIMER, 24);
}

int ConstantWrapper::GetRMALevelRequirement() const
{
    return NonZeroOr(RMA_LEVEL_REQUIREMENT, 6);
}

int ConstantWrapper::GetHeartbeatTimeout() const
{
    // As NonZeroOr lets negatives through, a row of "-1" reaches the caller as -1 and not as 90.
    return NonZeroOr(HEARTBEAT_TIMEOUT, 90);
}

bool ConstantWrapper::IsRMAEnabled() const
{
    // Any positive number switches it on, so "2" counts as on; a missing row, "0", a negative
    // number and text such as "true" count as off.
    return GetIntConstant(RMA_ENABLED, 0) > 0;
}

int ConstantWrapper::GetTranslationEnabled() const
{
    // Unlike IsRMAEnabled this hands out the raw number, and the caller decides which values count
    // as on. A missing row gives 0. The chat and trophy reward switches work the same way.
    return GetIntConstant(TRANSLATION_ENABLE, 0);
}

int ConstantWrapper::GetChatEnabled() const
{
    return GetIntConstant(CHAT_ENABLE, 0);
}

int ConstantWrapper::GetPVPTrophyRewardsEnabled() const
{
    return GetIntConstant(PVP_TROPHY_REWARDS_ENABLE, 0);
}

int ConstantWrapper::GetStarChestRequiredCount() const
{
    return GetIntConstant(PVP_STAR_CHEST_REQUIRED_COUNT, 0);
}

int ConstantWrapper::GetMaxChatMessageLength() const
{
    // A result of 0 may mean that no limit is configured rather than a limit of zero characters;
    // the two cannot be told apart here. The same goes for the name lengths below.
    return GetIntConstant(MAX_CHAT_MESSAGE_LENGTH, 0);
}

int ConstantWrapper::GetFBMaxChatMessageLength() const
{
    return GetIntConstant(FB_MAX_CHAT_MESSAGE_LENGTH, 0);
}

int ConstantWrapper::GetGuildCreationEssenceCost() const
{
    return GetIntConstant(GUILD_CREATE_ESSENCE_COST, 0);
}

int ConstantWrapper::GetDonationRequestHighestRarity() const
{
    return GetIntConstant(DONATION_REQUEST_HIGHEST_RARITY, 0);
}

int ConstantWrapper::GetUsernameMinLength() const
{
    return GetIntConstant(NICKNAME_MIN_LENGTH, 0);
}

int ConstantWrapper::GetUsernameMaxLength() const
{
    return GetIntConstant(NICKNAME_MAX_LENGTH, 0);
}

int ConstantWrapper::GetGuildNameMinLength() const
{
    return GetIntConstant(GUILD_NAME_MIN_LENGTH, 0);
}

int ConstantWrapper::GetGuildNameMaxLength() const
{
    return GetIntConstant(GUILD_NAME_MAX_LENGTH, 0);
}

std::string ConstantWrapper::GetRevivePotionProductId() const
{
    // The id readers from here on give an empty string when the row is missing, so test for that
    // before using the id in a lookup.
    return GetStringConstant(REVIVE_ITEM_BUY_ONE);
}

std::string ConstantWrapper::GetRevivePotionBundleId() const
{
    return GetStringConstant(REVIVE_ITEM_BUY_TEN);
}

std::string ConstantWrapper::GetRevivePotionItemId() const
{
    return GetStringConstant(REVIVE_ITEM);
}

std::string ConstantWrapper::GetRodevovErezRevivePotionItemId() const
{
    return GetStringConstant(RAINBOW_ROAD_REVIVE_ITEM);
}

std::string ConstantWrapper::GetReviveUpsellProductId() const
{
    return GetStringConstant(REVIVE_UPSELL_PRODUCT);
}

std::string ConstantWrapper::GetPVERefillItemId() const
{
    return GetStringConstant(ENERGY_PVE_REFILL_ITEM_ID);
}

std::string ConstantWrapper::GetPVERefillProductId() const
{
    return GetStringConstant(ENERGY_PVE_REFILL_PRODUCT_ID);
}

std::string ConstantWrapper::GetFinalFTEID() const
{
    return GetStringConstant(FINAL_FTE_ID);
}

std::string ConstantWrapper::GetGachaPullFTEID() const
{
    return GetStringConstant(FTE_GACHA_PULL_ID);
}

std::string ConstantWrapper::GetCompanionUnlockFTEID() const
{
    return GetStringConstant(FTE_COMPANION_UNLOCK_ID);
}

std::string ConstantWrapper::GetPVPNameFTEID() const
{
    return GetStringConstant(FTE_PVPNAME_ID);
}

std::string ConstantWrapper::GetGemcraftingFTEGem() const
{
    return GetStringConstant(FTE_GEMCRAFTING_GEM);
}

std::string ConstantWrapper::GetPVPBattleLoadingTooltip() const
{
    return GetStringConstant(TOOLTIP_PVP_BATTLE_LOADING);
}

std::string ConstantWrapper::GetNormalBattleLoadingTooltip() const
{
    return GetStringConstant(TOOLTIP_NORMAL_BATTLE_LOADING);
}

std::string ConstantWrapper::GetPVPChestTokenId() const
{
    return GetStringConstant(PVP_CHEST_TIMER_TOKEN);
}

std::string ConstantWrapper::GetStarChestTokenId() const
{
    return GetStringConstant(PVP_STAR_CHEST_TIMER_TOKEN);
}

std::string ConstantWrapper::GetPVPStarChestRecipe() const
{
    return GetStringConstant(PVP_STAR_CHEST_RECIPE);
}

std::string ConstantWrapper::GetPVPChestRecipePrefix() const
{
    // Gives just the prefix; the caller has to append the rest to get a full recipe id.
    return GetStringConstant(PVP_CHEST_RECIPE_PREFIX);
}

std::string ConstantWrapper::GetFreeTreeSub() const
{
    return GetStringConstant(FREE_TREE_SUB);
}

std::string ConstantWrapper::GetPaidTreeSub() const
{
    return GetStringConstant(PAID_TREE_SUB);
}

std::string ConstantWrapper::GetCardDonationTimerTokenId() const
{
    return GetStringConstant(CARD_DONATION_TIMER_TOKEN);
}

std::string ConstantWrapper::GetGuildNameRegexExpression() const
{
    // The pattern is handed out as plain text and is neither compiled nor checked here, so a
    // malformed one shows up where it is used.
    return GetStringConstant(REGEX_GUILDNAME);
}

std::string ConstantWrapper::GetUsernameRegexExpression() const
{
    return GetStringConstant(REGEX_NICKNAME);
}

}  // namespace QEL::Client::Gamedata
