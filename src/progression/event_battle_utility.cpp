/*
 * Keeps the health each hero has lost between event battles and answers questions about event
 * times and potions. The amount lives in the hero's RainbowUsedHealth, and writes are passed on to
 * KeptHeroHealth so that the two stay in step. Potions lower the amount through the same getter
 * and setter that other callers use. Event times come from one search over the campaign's events,
 * with a different test for running and for coming ones.
 */
#include "progression/event_battle_utility.h"

#include "base/log.h"
#include "base/text.h"
#include "client/client_manager.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/currency_text.h"
#include "progression/kept_hero_health.h"
#include "progression/products_manager.h"

namespace EventBattleUtility {
namespace {

constexpr std::string_view HealthPotion = "rainbow_health_potion";

// The test receives start, now and end in that order. The first match wins, so the order of the
// campaign's list decides between several. Without a client there is no match.
template<class Test>
Ptr<RodevovErezEvent> FirstEvent(Test matches)
{
    const auto client = ClientManager::Instance();
    if (!client)
        return {};
    return CampaignManager::Instance()->ClosestRainbowEvents().Find([&](const auto& event) {
        return matches(static_cast<double>(event->Start), client->GetUTCTime(), static_cast<double>(event->End));
    });
}

}  // namespace

int GetCharacterHealthUsed(std::string_view characterId)
{
    const auto hero = CharacterManager::Instance()->GetCharacterByID(characterId);
    // A negative stored value reads as 0, so callers get no negative loss.
    return hero ? std::max<int>(hero->RainbowUsedHealth, 0) : 0;
}

void SetCharacterHealthUsed(std::string_view characterId, int healthUsed)
{
    if (const auto hero = CharacterManager::Instance()->GetCharacterByID(characterId)) {
        hero->RainbowUsedHealth = healthUsed;
        KeptHeroHealth::Follow(characterId, healthUsed);
    }
}

void ResetCharacterHealth(std::string_view characterId)
{
    SetCharacterHealthUsed(characterId, 0);
    // Comes after the set, which itself passes the zero to KeptHeroHealth.
    KeptHeroHealth::Forget(characterId);
}

void ResetAllCharactersHealth()
{
    // Writes the field directly, since ForgetAll clears the kept values in one go.
    for (const auto& hero : CharacterManager::Instance()->Characters())
        hero->RainbowUsedHealth = 0;
    KeptHeroHealth::ForgetAll();
}

int64_t GetRainbowEventEndTime()
{
    // Both ends count: an event from 100 to 200 runs at 100 and at 200, but not at 201.
    const auto running = FirstEvent([](double start, double now, double end) { return start <= now && now <= end; });
    return running ? running->End : -1;
}

int64_t GetNextRainbowStartTime()
{
    // Strictly before the start, so an event that starts this very second counts as running and
    // not as next.
    const auto next = FirstEvent([](double start, double now, double) { return now < start; });
    return next ? next->Start : -1;
}

bool ShouldListPotionInScreen(const Ptr<ItemData>& item)
{
    const auto constants = Tables()->Constants;
    const List<std::string> listed = base::Split(constants->GetStringConstant("rainbow_road_potion_list"), ',');
    // The revive potion is left out even when the constant lists it.
    return item->Type == Consumables::Types::RodevovErezPotion
        && item->ID != constants->GetRodevovErezRevivePotionItemId() && listed.Contains(item->ID);
}

std::string GetPriceForPotion(const Ptr<ItemData>& item)
{
    // The product's id is the item's id with a prefix: "rainbow_health_potion" is sold as
    // "event_rainbow_health_potion". Without such a product the price is an empty string.
    const std::string productId = "event_" + item->ID;
    if (const auto product = ProductsManager::Instance()->GetProductById(productId))
        return CurrencyText::Price(Consumables::Types::HardCurrency, product->Price);
    base::LogError("Couldn't find product with id{}", productId);
    return {};
}

bool IsPotionUsable(const Ptr<Character>& character, std::string_view itemId)
{
    // Only the health potion can be refused, and only for a hero who has lost nothing.
    return itemId != HealthPotion || GetCharacterHealthUsed(character->ID) != 0;
}

int GetRainbowHealthRestoreFromPotion(const Ptr<Character>& character, std::string_view itemId)
{
    return itemId == HealthPotion ? character->GetMaxHealth() / 2 : 0;
}

void UpdateCharacterWithPotion(const Ptr<Character>& character, std::string_view itemId)
{
    // Other potions restore 0 and change nothing. With a maximum of 1000 a potion restores 500:
    // 700 used becomes 200, and a second potion stops at 0. For a fallen hero 999999 becomes
    // 999499, which still exceeds the maximum.
    if (const int restored = GetRainbowHealthRestoreFromPotion(character, itemId)) {
        // The server has taken the potion, but hears of its healing only as the wave ends.
        SetCharacterHealthUsed(character->ID, std::max(GetCharacterHealthUsed(character->ID) - restored, 0));
        KeptHeroHealth::Keep(character->ID, GetCharacterHealthUsed(character->ID));
    }
}

}  // namespace EventBattleUtility
