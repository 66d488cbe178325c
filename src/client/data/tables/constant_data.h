/*
 * Declares a table of constants stored as text and the typed readers over it. Callers should
 * prefer a named getter, which fixes the key, the type and the fallback in one place, and use the
 * generic readers for keys that have none. All the readers are const and return by value, so a
 * result stays valid when the tables are replaced.
 */
#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace QEL::Client::Gamedata {

/// A tuning number, a switch, an id or a link, as text.
struct ConstantData {
    // Binds just two columns, "id" and "value".
    static void Describe(base::Type<ConstantData>& type);

    // The key that the readers pass to FindByPK.
    std::string ID;
    // Kept as text whatever it means; the reader that is called decides the type, so one row can
    // be read as a number or as a string.
    std::string Value;
};

/// The constants. A missing row gives the reader's default, but a row that is not a number gives 0.
class ConstantWrapper : public BaseGameData<ConstantData> {
public:
    // The row with the additional languages, separated by commas; the default language need not be
    // in it.
    static constexpr auto SUPPORTED_LANGUAGES_KEY = "supported_lang";
    static constexpr auto SUPPORTED_LANGUAGES_FILE_PATTERN = "supported_lang_file_pattern";
    // Defined in the .cpp, as it is built at run time from the localization manager's list.
    static const List<std::string> SUPPORTED_DEFAULT;

    // Pass a default other than 0 to notice a missing row, since unreadable text gives 0 as well.
    int GetIntConstant(std::string_view key, int defaultValue = 0) const;
    float GetFloatConstant(std::string_view key, float defaultValue = 0) const;
    double GetDoubleConstant(std::string_view key, double defaultValue = 0) const;
    /// Empty when the row is missing.
    std::string GetStringConstant(std::string_view key) const;
    /// English, then the codes of "supported_lang" exactly as they stand between its commas.
    List<std::string> GetSupportedLanguages() const;

    double GetEnergyRecoverMinutes() const;
    double GetGemToEssencesConversionRate() const;
    double GetSpecialEventEndTime() const;
    // The getters from here to GetHeartbeatTimeout carry a fallback of their own in the .cpp,
    // which also replaces a row of 0.
    int GetMaxPVPChestSlots() const;
    int GetPVPMatchSendAsyncTimeoutSeconds() const;
    int GetPVPFriendlyBattleTimeout() const;
    int GetPrismShopBuyMultipleAmount() const;
    int GetPrismShopBuyMultipleDiscount() const;
    int GetRMATimerAmount() const;
    int GetRMALevelRequirement() const;
    int GetHeartbeatTimeout() const;
    bool IsRMAEnabled() const;
    // From here on the integer getters give 0 for a missing row, and the switches among them are
    // numbers, not bools.
    int GetTranslationEnabled() const;
    int GetChatEnabled() const;
    int GetPVPTrophyRewardsEnabled() const;
    int GetStarChestRequiredCount() const;
    int GetMaxChatMessageLength() const;
    int GetFBMaxChatMessageLength() const;
    int GetGuildCreationEssenceCost() const;
    int GetDonationRequestHighestRarity() const;
    int GetUsernameMinLength() const;
    int GetUsernameMaxLength() const;
    int GetGuildNameMinLength() const;
    int GetGuildNameMaxLength() const;

    std::string GetRevivePotionProductId() const;
    std::string GetRevivePotionBundleId() const;
    std::string GetRevivePotionItemId() const;
    std::string GetRodevovErezRevivePotionItemId() const;
    std::string GetReviveUpsellProductId() const;
    std::string GetPVERefillItemId() const;
    std::string GetPVERefillProductId() const;
    std::string GetFinalFTEID() const;
    std::string GetGachaPullFTEID() const;
    std::string GetCompanionUnlockFTEID() const;
    std::string GetPVPNameFTEID() const;
    std::string GetGemcraftingFTEGem() const;
    std::string GetPVPBattleLoadingTooltip() const;
    std::string GetNormalBattleLoadingTooltip() const;
    std::string GetPVPChestTokenId() const;
    std::string GetStarChestTokenId() const;
    std::string GetPVPStarChestRecipe() const;
    std::string GetPVPChestRecipePrefix() const;
    std::string GetFreeTreeSub() const;
    std::string GetPaidTreeSub() const;
    std::string GetCardDonationTimerTokenId() const;
    std::string GetGuildNameRegexExpression() const;
    std::string GetUsernameRegexExpression() const;

private:
    // For values where 0 makes no sense but a negative number is let through.
    int NonZeroOr(std::string_view key, int fallback) const;
    // For counts and waits, where neither 0 nor a negative number may reach the caller.
    int PositiveOr(std::string_view key, int fallback) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::ConstantData;
using QEL::Client::Gamedata::ConstantWrapper;
