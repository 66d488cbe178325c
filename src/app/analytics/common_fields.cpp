/*
 * Fills a report with the player's balances, guild and progress, read afresh from the current
 * player's stat and the game's managers at each call. A missing manager yields zero or an empty
 * text, so a report can be filled before the managers exist. Gem and card counts are summed on the
 * spot.
 */
#include "app/analytics/common_fields.h"

#include "app/analytics/report_info.h"
#include "base/text.h"
#include "client/data/gamedata_manager.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"

namespace {

/// Each field, with the part of an id that marks its kind of gem.
constexpr std::pair<std::string_view, std::string_view> GemBalances[] = {
    {"c_gem_ruby_balance", "ruby"},
    {"c_gem_sapph_balance", "sapph"},
    {"c_gem_amet_balance", "amet"},
    {"c_gem_topaz_balance", "topaz"},
    {"c_gem_opal_balance", "opal"},
    {"c_gem_dia_balance", "dia"},
};

// Matches by substring, since a gem's id holds more than its kind: stacks of 3 and 5 with "ruby"
// in their ids give 8. An id that held two of the kinds would count under both.
int CountGems(std::string_view kind)
{
    const auto manager = InventoryManager::Instance();
    if (!manager || !manager->Inventory())
        return 0;
    int count = 0;
    for (const Ptr<InventoryItem>& gem : manager->Inventory()->Gems)
        count += base::Contains(gem->ID, kind) ? gem->Quantity : 0;
    return count;
}

// Sums the abilities over the characters, so one that two characters own counts twice.
int CountCards()
{
    const auto manager = CharacterManager::Instance();
    if (!manager)
        return 0;
    int count = 0;
    for (const Ptr<Character>& hero : manager->Characters())
        count += hero->Abilities.Count();
    return count;
}

int CountLevelsUnlocked()
{
    const auto campaign = CampaignManager::Instance();
    return campaign ? campaign->GetTotalLevelsUnlocked() : 0;
}

}  // namespace

void AddCommonFields(base::Json& report)
{
    // Without a current player a new stat takes its place, so the fields below are still written,
    // with that type's defaults.
    const Ptr<UserStat> stat = CurrentPlayer::Stat() ? CurrentPlayer::Stat() : New<UserStat>();
    report.Set("c_gamedata_version", LoadedGamedataVersion());
    report.Set("c_last_iap_time", int{stat->LastIAP});
    report.Set("c_essence_balance", int{stat->SoftCurrency});
    report.Set("c_emeralds_balance", stat->TotalPremiumCurrency());
    for (const auto& [field, kind] : GemBalances)
        report.Set(field, CountGems(kind));
    // An id that the report already has is kept, so a caller with a group of its own must set it
    // before this call.
    if (!report.Has("socialgroup_id"))
        report.Set("socialgroup_id", stat->GuildId.empty() ? AnalyticsPlaceholder : stat->GuildId);
    report.Set("c_max_campaign_level", CountLevelsUnlocked());
    report.Set("c_cards_owned", CountCards());
    report.Set("c_player_level", int{stat->Level});
}

std::string LoadedGamedataVersion()
{
    const auto gamedata = GamedataManager::Instance();
    return gamedata ? gamedata->Version : "";
}
