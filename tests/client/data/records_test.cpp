#include "client/client_manager.h"
#include "client/data/consumables.h"
#include "client/data/model/account/user.h"
#include "client/data/model/current_player.h"
#include "client/data/model/heroes/character.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/model/progress/campaigns.h"
#include "client/data/model/store/gift.h"
#include "client/data/model/store/inventory.h"
#include "client/data/model/store/prism_shop.h"
#include "client/data/model/store/product.h"
#include "client/data/tables/battle/card_level_data.h"
#include "client/data/tables/store/item_data.h"
#include "progression/character_manager.h"
#include "tests/battle/rules/test_cards.h"
#include "tests/support/gamedata_test.h"

namespace {

using base::Json;
using Consumables::Types;
using testing::ElementsAre;
using Records = GamedataTest;

TEST_F(Records, ALoginBodyHasItsNumbersButNoEmptyTextsAndNeverItsToken)
{
    const Json body = base::ToJson(New<User>("secret-token"));
    EXPECT_THAT(body.Members().Keys(),
        testing::UnorderedElementsAre("tz", "platform", "push_token", "lang", "country", "device_config", "guest",
            "created_at", "monthly_logins", "total_daily_logins", "require_consent", "_expireTokenMin"));
    EXPECT_THAT(body.Write(), testing::Not(testing::HasSubstr("secret-token")));
    EXPECT_EQ(base::ToJson(User::FacebookLogin("abc"))["facebook"], Json::Object({{"token", "abc"}}));
}

TEST_F(Records, StatisticsAddUpTheCurrencies)
{
    const auto stat = Make<UserStat>("{soft: 5, premium: 20, iap: 300, prism: 7, pvp_streak: -3}");
    EXPECT_EQ(stat->GetCurrency(Types::SoftCurrency), 5);
    EXPECT_EQ(stat->GetCurrency(Types::HardCurrency), 320);
    EXPECT_EQ(stat->GetCurrency(Types::PrismCurrency), 7);
    EXPECT_EQ(stat->GetCurrency(Types::InAppPurchase), 0);
    EXPECT_EQ(stat->WinStreak(), 0);
    EXPECT_EQ(stat->League, 1);
}

TEST_F(Records, EnergyRefillsWithTheServersClock)
{
    SetConstant("energy_recover_minutes", 5);
    const double now = CurrentPlayer::ServerTime();
    const EnergyInfo refilling(now + 450, 10, 1);
    EXPECT_EQ(refilling.FreeEnergyAvailable(), 8);
    EXPECT_EQ(refilling.EnergyLeft(), 9);
    EXPECT_NEAR(refilling.GetTimeForNextEnergyPoint(), 150, 0.01);
    EXPECT_EQ(EnergyInfo(now + 450, 10, 2).GetTimeForNextEnergyPoint(), 0);
    EXPECT_EQ(EnergyInfo(now - 1, 10, 2).EnergyLeft(), 12);

    // Full later than an empty pool would be, as when the server's clock stands before the last refill: 0 shows,
    // and the countdown runs to the first point that shows.
    const EnergyInfo beyondEmpty(now + 14 * 300 + 100, 10, 0);
    EXPECT_EQ(beyondEmpty.FreeEnergyAvailable(), 0);
    EXPECT_EQ(beyondEmpty.EnergyLeft(), 0);
    EXPECT_NEAR(beyondEmpty.GetTimeForNextEnergyPoint(), 5 * 300 + 100, 0.01);
    EXPECT_EQ(EnergyInfo(now + 14 * 300, 10, 3).EnergyLeft(), 3);

    SetRows("constant", "[]");
    EXPECT_EQ(refilling.FreeEnergyAvailable(), 10);
    EXPECT_EQ(refilling.GetTimeForNextEnergyPoint(), 0);
}

TEST_F(Records, AHeroMergeKeepsCardsAndCompanionsAndTakesThePlayersLevel)
{
    Player->Level = 12;
    const auto hero = Make<Character>(
        "{gamedata_id: lion, sel_companions: [comp_burr], abilities: [{id: lion_boathook, level: 1}]}");
    const auto newer
        = Make<Character>(R"({gamedata_id: lion, level: 37, evo: lion_evo2, sel_companions: [comp_hart], atyp: INT,
        abilities: [{id: lion_oilskin, level: 1}, {id: lion_boathook, level: 99, acc: 4}]})");
    EXPECT_EQ(New<Character>(newer)->Level, 37);

    const auto card = hero->Abilities[0];
    CharacterManager::Instance()->Characters().Add(hero);
    hero->Update(newer);
    EXPECT_EQ(hero->Level, 12);
    EXPECT_EQ(hero->Evolution, "lion_evo2");
    EXPECT_THAT(hero->SelectedCompanions, ElementsAre("comp_burr"));
    EXPECT_EQ(hero->AffinityType, GameplayCommon::AffinityTypes::NONE);
    EXPECT_THAT(hero->Abilities, ElementsAre(card, newer->Abilities[0]));
    EXPECT_EQ(card->Level, card->MaxLevel());
    EXPECT_EQ(card->Accumulated, 4);
}

TEST_F(Records, OnlyHeroesOutsideTheBaseClassesNeedUnlocking)
{
    EXPECT_TRUE(Make<Character>("{gamedata_id: lion, unlocked: false}")->Unlocked());
    EXPECT_FALSE(Make<Character>("gamedata_id: jack")->Unlocked());
    EXPECT_TRUE(Make<Character>("{gamedata_id: jack, unlocked: true}")->Unlocked());
    EXPECT_FALSE(Make<Character>("{gamedata_id: nobody, unlocked: true}")->Unlocked());
}

TEST_F(Records, BuiltCharactersGetTheirStartingCards)
{
    EXPECT_FALSE(Character::CreateById("nobody", 1));
    SetRows("abilities", R"([{id: a, cls: LION, mana: 2}, {id: b, cls: LION, mana: 1}, {id: unowned, cls: LION},
        {id: base, cls: LION, activation: INNATE}, {id: x_talent2, cls: LION}, {id: x_talent3, cls: LION},
        {id: x_talent1b, cls: LION}])");
    SetRow("characters", "{id: lion, base_abil: base, initial_abils: [a, b]}");
    const auto hero = Character::CreateById("lion", 9);
    EXPECT_THAT(hero->Selected, ElementsAre("base", "b", "a"));
    hero->TalentLevel = 2;
    EXPECT_THAT(
        hero->GetUnlockedTalentAbilities().Map([](const auto& card) { return card->Id; }), ElementsAre("x_talent2"));

    SetRow("characters", "{id: enemy_wisp, base_abil: base, initial_abils: [a, a, a, a, a, a, a, a, b, b]}");
    const auto enemy = Character::PopulateEnemyAbilities(Character::CreateCharacter("enemy_wisp", 99));
    EXPECT_THAT(enemy->Selected, ElementsAre("base", "a", "a", "a", "a", "a", "a", "a", "a"));
    EXPECT_EQ(enemy->Abilities[0]->Level, enemy->Abilities[0]->MaxLevel());
}

TEST_F(Records, HealthGrowsWithThePlayersLevelAndWithGems)
{
    SetRow("stats", "{id: lion_evo1, hp_base: 100, hp_max: 900}");
    SetRows("gems", "[{id: small, tier: 1, hp: 5}, {id: big, tier: 3, hp: 20, luk: 2}, {id: cursed, hp: -500}]");
    const auto hero = Make<Character>("{gamedata_id: lion, level: 30, gems: [small, gone, big]}");
    EXPECT_EQ(hero->GetMaxHealth(), 125);
    EXPECT_EQ(hero->GetTotalEquippedGemsAsCommon(), 5);
    EXPECT_EQ(hero->GetGemValueByStatDataType(StatDataType::Luck), 2);
    hero->Gems = {"cursed"};
    EXPECT_EQ(hero->GetMaxHealth(), 0);
}

TEST_F(Records, ACardIsUpgradableWithDuplicatesBelowBothLimits)
{
    const std::string levels
        = "[{level: 0}, {level: 1}, {level: 2}, {level: 3, req_abil_com: 4}, {level: 4, req_abil_com: -1}]";
    SetRows("abilitylevelrequirements", levels);
    SetRows("companionlevelrequirements", levels);
    SetRow("abilities", "{id: comp_burr, rarity: 1}");
    const struct {
        int Level, Duplicates, PlayerLevel;
        bool AsAbility, AsCompanion;
    } cases[] = {{2, 4, 3, true, true}, {2, 3, 3, false, false}, {2, 4, 2, false, false}, {3, 99, 9, false, false},
        {1, 0, 9, true, false}};
    for (const auto& each : cases) {
        const std::string card = fmt::format("{{id: comp_burr, level: {}, acc: {}}}", each.Level, each.Duplicates);
        Player->Level = each.PlayerLevel;
        EXPECT_EQ(Make<Ability>(card)->IsUpgradable(), each.AsAbility) << card;
        EXPECT_EQ(Make<Companion>(card)->IsUpgradable(), each.AsCompanion) << card;
    }
}

TEST_F(Records, CardsDescribeTheirTargetsByTheFirstRuleThatFits)
{
    const std::string neighbours = "SecondaryTargets: [{Faction: ENEMY, Target: ADJACENT}]";
    const struct {
        std::string Fields, AsAbility, AsCompanion;
    } cases[] = {
        {"AbilityRangeType: MELEE, AbilityTargetType: DOUBLE", "Melee Double", "Melee Double"},
        {neighbours, "Ranged Adjacent", "Ranged Single"},
        {neighbours + ", UseAdaptiveTargetValues: true", "Ranged Adaptive", "Ranged Adaptive"},
        {"SelfCastOnly: true, UseAdaptiveTargetValues: true", "Self", "Ranged Adaptive"},
    };
    TestCards cards(*this);
    std::string id = "comp_test";
    for (const auto& each : cases) {
        id += 'x';
        const auto controller = cards.Card(id, each.Fields);
        const auto card = Make<Ability>("{level: 1, id: " + id + "}");
        card->Refresh();
        EXPECT_EQ(card->TargetType(), "Target: " + each.AsAbility);
        EXPECT_EQ(controller->AbilityBase(), card);

        SetRow("characters", "{id: comp_burr, base_abil: " + id + "}");
        EXPECT_EQ(Make<Companion>("id: comp_burr")->TargetType(), "Target: " + each.AsCompanion);
    }
}

TEST_F(Records, CardsNameTheirArt)
{
    const Ptr<ICard> innate = Make<Ability>("{id: lion_courageousclaw, level: 3}");
    EXPECT_EQ(innate->Level(), 3);
    EXPECT_EQ(innate->Class(), "LION");
    EXPECT_EQ(innate->CardFramePath(), "UI/CommonIcons/Card/card_bg_lion");
    EXPECT_EQ(innate->CardRingPath(), "UI/CommonIcons/Card/card_ring_basic");
    EXPECT_EQ(Make<Ability>("id: lion_boathook")->CardRingPath(), "UI/CommonIcons/Card/card_ring");
    EXPECT_EQ(Make<Companion>("id: comp_burr")->IconPath(), "UI_Bundle/UI/CommonIcons/Characters/icon_burr");
    EXPECT_EQ(Make<Companion>("id: burr")->IconPath(), "");
}

TEST_F(Records, ACompanionBringsItsCardsAndGrowsAlongTheHeroesCurve)
{
    SetRow("stats", "{id: comp_burr, hp_base: 100, hp_max: 1000}");
    SetRows("constant", "[]");
    const auto companion = Make<Companion>("{id: comp_burr, level: 2}");
    EXPECT_EQ(companion->GetHealth(), 107);
    EXPECT_EQ(companion->GetCompanionAbilities()[1]->Level, 2);
    const auto character = Companion::CreateCompanionCharacter(companion);
    EXPECT_THAT(character->Selected, ElementsAre("comp_roll", "comp_bristle"));
    EXPECT_EQ(character->Level, 2);
    EXPECT_EQ(character->Abilities[1]->Level, 1);
}

TEST_F(Records, RewardsAreCopiesOfTheirRows)
{
    const auto answer
        = Make<CampaignCompletedResponse>(R"(q_drops: [{k: comp_burr, v: 2}, {k: nothing, v: 1}, {k: lion, v: 3},
        {k: lion_boathook, v: 4}, {k: gem_ruby_1, v: 5}, {k: sc, v: "6"}, {k: hc, v: x1}])");
    const auto rewards = answer->Drops().Map([](const auto& reward) {
        return fmt::format("{} {}", reward->GetQuantity(), EnumName(reward->ConsumableType()));
    });
    EXPECT_THAT(
        rewards, ElementsAre("2 Companion", "3 Character", "4 Ability", "5 Gem", "6 SoftCurrency", "0 HardCurrency"));
    EXPECT_EQ(Consumables::FindItemByKey("sc")->GetQuantity(), 1);
    EXPECT_EQ(Consumables::GetType(22), Types::Companion);
    EXPECT_EQ(Consumables::GetType(5), Types::SoftCurrency);
}

TEST_F(Records, DropsAndGiftsLookLikeTheirRows)
{
    const std::string essence = Tables()->Items->FindByPK("sc")->GetLocalizedName();
    EXPECT_EQ(Make<ProductDrop>("{type: 6, value: 5}")->GetLocalizedName(), essence);
    EXPECT_EQ(Make<ProductDrop>("{type: 22, key: comp_burr}")->GetLocalizedName(), "Burr");
    EXPECT_EQ(Make<GiftItem>("{k: gem_ruby_1, v: 2}")->ConsumableType(), Types::Gem);

    CharacterManager::Instance()->Characters().Add(Character::CreateById("jack", 1));
    EXPECT_EQ(Consumables::GetCharacterDropFromRecipe("jack_recipe_item")->Key, "jack");
    EXPECT_FALSE(Consumables::GetCharacterDropFromRecipe("jack_marbles"));
    EXPECT_FALSE(Consumables::GetCharacterDropFromRecipe("nobody_recipe_item"));
}

TEST_F(Records, TheInventoryListsOnlyItemsWithRows)
{
    const auto inventory = Make<Inventory>("{gems: [{id: gone, qty: 1}, {id: gem_ruby_1, qty: 2}], recipes: [{id: "
                                           "gone, qty: 7}, {id: gem_dust, qty: 3}]}");
    EXPECT_THAT(inventory->GetItemsOfType(Types::Gem), ElementsAre(inventory->Gems[1]));
    EXPECT_EQ(inventory->GetItemQuantity("gone"), 1);
    EXPECT_EQ(inventory->GetItemQuantity("gem_dust"), 3);
    EXPECT_EQ(inventory->GetItemQuantity("sc"), 0);
}

TEST_F(Records, SubscriptionsCountWholeDaysAndOffersGoBackAsTheyCame)
{
    const auto product = New<Product>();
    for (const auto& [hours, days] : {std::pair{49, 2}, {23, 0}, {-5, 0}, {-25, -1}}) {
        product->SubscriptionExpiresAt = base::ToInt(CurrentPlayer::ServerTime()) + hours * 3600;
        EXPECT_EQ(product->SubscriptionDaysRemaining(), days);
        EXPECT_EQ(product->IsSubscriptionActive(), hours > 0);
    }
    EXPECT_EQ(product->GenericProductConsumableType(), Types::Ability);

    const std::string offer
        = R"({"type":12,"key":"gem_ruby_1","value":1,"bonus":0,"_uid":3,"price":9,"bought":false,"price_multi":70,"multi":true})";
    EXPECT_EQ(base::ToJson(Make<PrismShopItem>(offer)).Write(), offer);
}

TEST_F(Records, ACampaignMergeUpdatesNodesInPlace)
{
    const auto campaign = Make<Campaign>("nodes: [{node: 1}, {node: 2}]");
    const auto nodes = campaign->Nodes;
    const auto longer = Make<Campaign>("nodes: [{node: 1, value: 3}, {node: 2}, {node: 3}]");
    campaign->CopyCampaign(longer);
    EXPECT_THAT(campaign->Nodes, ElementsAre(nodes[0], nodes[1], longer->Nodes[2]));
    EXPECT_TRUE(nodes[0]->IsCompleted());

    campaign->CopyCampaign(Make<Campaign>("{completed: 0.5, completed_node_map: {1: 3}}"));
    EXPECT_EQ(campaign->Nodes.Count(), 3);
    EXPECT_EQ(campaign->CompletedNodeStars.At("1"), 3);
    campaign->CopyCampaign(Make<Campaign>("nodes: [{node: 1}]"));
    EXPECT_THAT(campaign->Nodes, ElementsAre(nodes[0]));
    campaign->CopyCampaign(Make<Campaign>("nodes: []"));
    EXPECT_TRUE(campaign->Nodes.IsEmpty());
}

}  // namespace
