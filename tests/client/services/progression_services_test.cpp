/*
 * Checks the requests and the results of the services for settings, inventory, heroes, campaign,
 * events, store, achievements and gifts. The first four tests hand ExpectRequests a table whose
 * rows hold a call, the HTTP method, the path and the keys of the request's body. The later tests
 * prepare tables or server data first, then wait on an Answer, and only then read what the call
 * left behind: settings, analytics labels, badges or the bag. Where rows are added to the game
 * tables, a new login follows before anything depends on them.
 */
#include "base/json_binding.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/achievement_service.h"
#include "client/services/campaign_service.h"
#include "client/services/character_service.h"
#include "client/services/event_service.h"
#include "client/services/gift_service.h"
#include "client/services/user_inventory_service.h"
#include "client/services/user_settings_service.h"
#include "client/services/user_stat_service.h"
#include "tests/support/progression_test.h"

namespace {

using base::Json;
using ProgressionServices = ProgressionTest;

// The rows also pin down how optional values travel. A quantity of 0 still sends "qty", while an
// empty potion target leaves "target_id" out altogether, so zero and empty are not treated alike.
TEST_F(ProgressionServices, SettingsAndTheInventorySendWhatTheServerExpects)
{
    const auto settings = Manager()->UserSettingsService();
    const auto items = Manager()->UserInventoryService();
    const auto options = New<UserSettings>();
    // SaveOptions is expected to send an "options" member, so the settings object gets an Options
    // before the table runs.
    options->Options = New<QEL::Client::Model::Options>();

    ExpectRequests({
        {[&] { settings->GetSettings(Ignore); }, "GET", "/settings", {}},
        {[&] { settings->CompleteFTECheckpoint("a", Ignore); }, "POST", "/fte/checkpoint", {"fte_id"}},
        {[&] { settings->BatchUpdateFTE({"a"}, Ignore); }, "POST", "/fte/batchUpdateFte", {"fte_list"}},
        {[&] { settings->SaveOptions(options); }, "POST", "/settings/options", {"options"}},
        {[&] { settings->CompleteRateMyApp(options); }, "GET", "/settings/rate-my-app", {}},
        {[&] { Manager()->UserStatService()->UpdateStats(Ignore); }, "GET", "/stats", {}},

        {[&] { items->GetInventory(Ignore); }, "GET", "/inventory", {}},
        {[&] { items->SellItem("a", 0, Ignore); }, "POST", "/inventory/sell", {"item_id", "qty"}},
        {[&] { items->CraftGem("a", 1, Ignore); }, "POST", "/inventory/gem/craft", {"gem_id", "qty"}},
        {[&] { items->UsePotion("a", "lion", Ignore); }, "POST", "/inventory/potion/use", {"potion_id", "target_id"}},
        {[&] { items->UsePotion("a", "", Ignore); }, "POST", "/inventory/potion/use", {"potion_id"}},
    });
    // CompleteRateMyApp is given no callback here. Its effect is read from the very object that
    // was passed in, which the call must mark itself.
    EXPECT_TRUE(options->RateMyAppComplete);
}

// Covers the calls that change a hero, its cards and its companions. The hero, card and companion
// come from the signed-in account, which must therefore have a selected hero with at least one
// ability, and at least one companion.
TEST_F(ProgressionServices, HeroesSendWhatTheServerExpects)
{
    const auto heroes = Manager()->CharacterService();
    const auto hero = Heroes()->SelectedCharacter();
    const auto card = hero->Abilities[0];
    const auto companion = Heroes()->Companions()[0];
    // A hero whose record lacks the list of chosen cards sends none; one whose list is empty sends it empty.
    const auto unchosen = base::FromJson<Ptr<Character>>(Json::Parse(R"({"gamedata_id": "lion"})"));
    // The two records differ just in "sel_abilities". Absent and empty must stay distinct after
    // parsing: the first request carries "chr_id" alone, the second carries "abilities" as well.
    const auto chosenNone
        = base::FromJson<Ptr<Character>>(Json::Parse(R"({"gamedata_id": "lion", "sel_abilities": []})"));

    // The "max" member goes out whether the flag is false, as for LevelUpAbility, or true, as for
    // LevelUpCompanion. MaxLevelUpCompanion and EvolveAbility take no flag and must still send it.
    ExpectRequests({
        {[&] { heroes->GetCharactersAndCompanions(Ignore); }, "GET", "/user/characters", {}},
        {[&] { heroes->GetCompanions(Ignore); }, "GET", "/user/companions", {}},
        {[&] { heroes->SelectAbilities(hero, Ignore); }, "POST", "/character/ability/select", {"chr_id", "abilities"}},
        {[&] { heroes->SelectAbilities(unchosen, Ignore); }, "POST", "/character/ability/select", {"chr_id"}},
        {[&] { heroes->SelectAbilities(chosenNone, Ignore); }, "POST", "/character/ability/select",
            {"chr_id", "abilities"}},
        {[&] { heroes->SelectCompanions(hero, Ignore); }, "POST", "/character/companions/select",
            {"chr_id", "companions"}},
        {[&] { heroes->LevelUpAbility(card, false, Ignore); }, "POST", "/character/ability/level-up",
            {"ability", "max"}},
        {[&] { heroes->LevelUpCompanion(companion, true, Ignore); }, "POST", "/companion/level-up",
            {"companion", "max"}},
        {[&] { heroes->MaxLevelUpCompanion(companion, Ignore); }, "POST", "/companion/level-up-max",
            {"companion", "max"}},
        {[&] { heroes->EvolveAbility(card, Ignore); }, "POST", "/character/ability/evolve", {"ability", "max"}},
        {[&] { heroes->EvolveCharacter(hero, Ignore); }, "POST", "/character/evolve", {"chr_id"}},
        {[&] { heroes->SelectSkin(hero, "a", Ignore); }, "POST", "/character/skin/select", {"chr_id", "skin"}},
        {[&] { heroes->SocketGem(hero, "a", Ignore); }, "POST", "/character/gem/socket", {"chr_id", "gem_id"}},
        {[&] { heroes->RemoveGem(hero, "a", Ignore); }, "POST", "/character/gem/remove", {"chr_id", "gem_id"}},
    });
}

// Covers two ways of naming a node: nested under "campaign" when a battle, gate or raid is played,
// or spread over separate members when nodes are listed or reset and drops are bought.
TEST_F(ProgressionServices, TheCampaignSendsWhatTheServerExpects)
{
    const auto campaign = Manager()->CampaignService();
    const auto hero = Heroes()->SelectedCharacter();
    // The arguments are chapter, difficulty and node, in that order.
    const auto node = New<CampaignInfo>(1, 1, 1);
    // The members of a node when it is the request's own body rather than a "campaign" member
    // inside it. The GET calls are checked for them just like the POST of BuyDrops.
    const List<std::string> place = {"chapter", "difficulty", "node", "value"};

    // CompleteCampaign has two optional parts. An empty battle id drops "battle_id", and leaving
    // out the last argument drops "healthUsed". Passing 0 for that argument still sends it, so no
    // damage taken differs from damage not reported.
    ExpectRequests({
        {[&] { campaign->StartCampaign(node, hero, Ignore); }, "POST", "/campaign/start", {"campaign", "chr_id"}},
        {[&] { campaign->CompleteCampaign(node, hero, "", Ignore); }, "POST", "/campaign/complete",
            {"campaign", "chr_id", "char"}},
        {[&] { campaign->CompleteCampaign(node, hero, "b", Ignore, 0); }, "POST", "/campaign/complete",
            {"campaign", "chr_id", "battle_id", "char", "healthUsed"}},
        {[&] { campaign->CompleteGate(node, hero, Ignore); }, "POST", "/campaign/complete/gate",
            {"campaign", "chr_id"}},
        {[&] { campaign->ReviveBattle("b", Ignore); }, "POST", "/campaign/revive", {"battle_id"}},
        {[&] { campaign->Raid(node, Ignore); }, "POST", "/campaign/raid", {"campaign"}},
        {[&] { campaign->GetOverallProgress(Ignore); }, "GET", "/campaign/progress", {}},
        {[&] { campaign->GetNodes(node, Ignore); }, "GET", "/campaign/nodes", place},
        {[&] { campaign->ResetNodesForCampaign(node, Ignore); }, "GET", "/campaign/resetNodesForCampaign", place},
        {[&] { campaign->BuyDrops(node, Ignore); }, "POST", "/campaign/drops/buy", place},
    });

    // This call stands outside the table because its body is checked as a list of entries, not by
    // a set of keys. The answer is awaited before the recorded request is read.
    Answer<Ptr<GetRodevovErezCampaignsResponse>> chapters;
    campaign->GetNodesForChapters({node, node}, chapters.Done());
    chapters.Wait();
    EXPECT_EQ(LastRequestTo("/campaign/getNodesForChapters").Method, "GET");
    // The same node is passed twice and must give two entries: duplicates are not merged.
    EXPECT_EQ(LastRequestTo("/campaign/getNodesForChapters").Body.Items().size(), 2);
}

// Covers events, the store, achievements and gifts in one table. Note the two spellings the
// store's paths expect: "productId" for purchases, chests and video ads, but "product_id" for
// subscriptions and chest timers.
TEST_F(ProgressionServices, EventsTheStoreAndRewardsSendWhatTheServerExpects)
{
    const auto events = Manager()->EventService();
    const auto store = Manager()->ProductService();
    // Any offer will do, but the account's prism shop has to hold at least one.
    const auto offer = Store()->PrismShop()->Products[0];
    // Buying one and buying several of an offer go to the same path with the same members, so both
    // rows share this list.
    const List<std::string> offerKeys
        = {"type", "key", "value", "bonus", "_uid", "price", "bought", "price_multi", "multi"};

    // Buy sends "free_token" for false and for true alike, but leaves "receipt" out when the
    // receipt is empty. BuyPVPChestWithTimer has no such flag and sends "free_token" all the same.
    // The achievement and the gift are default-made objects, which shows that "a_id" and
    // "gift_uid" are sent even when nothing has been filled in.
    ExpectRequests({
        {[&] { events->ListEvents(Ignore); }, "GET", "/events/list", {}},
        {[&] { events->RequestMatch("lion", Ignore); }, "POST", "/events/match/request", {"chr_id"}},
        {[&] { events->CompleteMatch("lion", 1, Ignore); }, "POST", "/events/match/complete",
            {"battle_result", "chr_id"}},
        {[&] { events->GetLeaderboard(Ignore); }, "GET", "/events/leaderboard/current", {}},

        {[&] { store->List(Ignore); }, "GET", "/products", {}},
        {[&] { store->GetProductsAndPrismShop(Ignore); }, "GET", "/store", {}},
        {[&] { store->Buy("a", false, "r", Ignore); }, "POST", "/products/buy", {"productId", "receipt", "free_token"}},
        {[&] { store->Buy("a", true, "", Ignore); }, "POST", "/products/buy", {"productId", "free_token"}},
        {[&] { store->BuyPVPChestWithTimer("a", Ignore); }, "POST", "/products/chest/timer/buy",
            {"productId", "free_token"}},
        {[&] { store->ClaimStarChest(Ignore); }, "POST", "/products/star-chest/claim", {}},
        {[&] { store->ClaimSubscription("a", Ignore); }, "POST", "/products/subscription/claim", {"product_id"}},
        {[&] { store->GetPrismShop(Ignore); }, "GET", "/products/prism/get", {}},
        {[&] { store->PayToRefreshPrismShop(Ignore); }, "GET", "/products/prism/refresh", {}},
        {[&] { store->BuyPrismShopItem(offer, Ignore); }, "POST", "/products/prism/item/buy", offerKeys},
        {[&] { store->BuyMultiplePrismShopItems(offer, Ignore); }, "POST", "/products/prism/item/buy", offerKeys},
        {[&] { store->IsTapdaqRewardsReady("a", Ignore); }, "POST", "/products/video-ad/ready", {"productId"}},
        {[&] { store->IsFyberRewardsReady("a", Ignore); }, "POST", "/products/video-ad/ready", {"productId"}},
        {[&] { store->PurchaseEssence(0, Ignore); }, "POST", "/products/essence", {"qty"}},
        {[&] { store->StartPVPChestTimer("a", "b", Ignore); }, "POST", "/products/timer/start",
            {"recipe_id", "product_id"}},

        {[&] { Manager()->AchievementService()->GetAchievements(Ignore); }, "GET", "/achievements", {}},
        {[&] { Manager()->AchievementService()->ClaimAchievement(New<Achievement>(), Ignore); }, "POST",
            "/achievements/claim", {"a_id"}},
        {[&] { Manager()->GiftService()->GetGifts(Ignore); }, "GET", "/gifts", {}},
        {[&] { Manager()->GiftService()->ClaimGift(New<Gift>(), Ignore); }, "POST", "/gifts/claim", {"gift_uid"}},
    });
}

// Changes settings through four different calls and reads them back from the answer to the last
// one, which must therefore hold the effects of the three before it.
TEST_F(ProgressionServices, SettingsAreKeptWithTheAccount)
{
    const auto service = Manager()->UserSettingsService();
    const auto mine = New<UserSettings>();
    mine->Options = New<QEL::Client::Model::Options>(QEL::Client::Model::Options{0, 0.5f, 0});
    service->SaveOptions(mine);
    service->CompleteRateMyApp(mine);
    // Completing "b" alone first is what makes the order of the final list meaningful.
    service->CompleteFTECheckpoint("b", Ignore);
    Answer<Ptr<UserSettings>> answer;
    service->BatchUpdateFTE({"a", "b"}, answer.Done());

    // The list held "b" already, so the batch of "a" and "b" adds just "a", at the end. A server
    // that replaced the list would give "a", "b", and one that appended blindly would give "b",
    // "a", "b".
    EXPECT_THAT(answer.Result()->FTE.value(), testing::ElementsAre("b", "a"));
    EXPECT_EQ(answer.Result()->Options->musicVol, 0);
    EXPECT_EQ(answer.Result()->Options->sfxVol, 0.5f);
    EXPECT_TRUE(answer.Result()->RateMyAppComplete);
}

// The label is built from the node's row in the campaign table: a prefix for its kind, then
// chapter and node number. The difficulty takes part in the lookup but does not appear in the
// label.
TEST_F(ProgressionServices, LabelANodeByItsKind)
{
    // Three rows for the three kinds: one in chapter 1000 and two in chapter 1001, of which the
    // second has a br_g entry.
    AddRows("campaign", R"([{id: a, chapter: 1000, diff: 9, node_id: 5}, {id: b, chapter: 1001, diff: 9, node_id: 1},
        {id: c, chapter: 1001, diff: 9, node_id: 2, br_g: [{k: pc, v: 1}]}])");
    // The login comes after the rows, since the label depends on the client's copy of the tables.
    LogInAgain();
    const auto label = [](int chapter, int node) {
        return QEL::Client::Service::CampaignService::GetAnalyticsTargetForNode(New<CampaignInfo>(chapter, 9, node));
    };
    // Chapter 1000 gives "pve". Chapter 1001 gives "rainbow_road", and its node with the br_g
    // entry gives the checkpoint form.
    EXPECT_EQ(label(1000, 5), "pve__1000_5");
    EXPECT_EQ(label(1001, 1), "rainbow_road__1001_1");
    EXPECT_EQ(label(1001, 2), "rainbow_road_checkpoint__1001_2");
    // Node 3 has no row in that chapter, so the label is empty rather than a guess from the
    // chapter number.
    EXPECT_EQ(label(1001, 3), "");
}

// Follows an achievements answer into the badges. An entry earns one when it is completed, has a
// row in the table and is a story achievement or a daily quest.
TEST_F(ProgressionServices, CompletedAchievementsAndDailyQuestsGetBadges)
{
    AddRows(
        "achievements", "[{id: story}, {id: open}, {id: daily, reset_freq: DAILY}, {id: weekly, reset_freq: WEEKLY}]");
    LogInAgain();
    // A badge left from before. The lists below do not contain it, so a new answer must replace
    // the old quest badges and not just add to them.
    NotificationsManager::Instance()->StoreNewNotification(NotificationType::QUESTS, "stale");
    // The planned answer mixes entries that earn a badge with three that must not: "open" stands
    // at 3 of 4, "unknown" is completed but has no row in the table, and "weekly" is completed but
    // resets weekly.
    Sandbox.Plan().Replace("/achievements",
        Json::ParseYaml(R"(result: {
        achievements: [{id: story, completed: true}, {id: open, progress: 3, total: 4}, {id: unknown, completed: true}],
        quests: [{type: 0, items: [{id: daily, completed: true}]}, {type: 1, items: [{id: weekly, completed: true}]}]})",
            "test")
            .Write());
    Manager()->Close();
    Answer<Ptr<AchievementsQuestsResponse>> answer;
    Manager()->AchievementService()->GetAchievements(answer.Done());
    answer.Wait();

    const auto badges
        = [](auto type) { return NotificationsManager::Instance()->GetNotificationsForType(type).Keys(); };
    // The general list joins the two kinds: "story" from the achievements and "daily" from the
    // quests. The two checks after it show that each also lands in its own list and not in the
    // other's.
    EXPECT_THAT(badges(NotificationType::QUESTS), testing::ElementsAre("story", "daily"));
    EXPECT_THAT(badges(NotificationType::STORY_QUESTS), testing::ElementsAre("story"));
    EXPECT_THAT(badges(NotificationType::DAILY_QUESTS), testing::ElementsAre("daily"));
}

// Claims the same gift twice and compares bag, badge and caches afterwards. The refused second
// claim must leave no trace on the client.
TEST_F(ProgressionServices, AGiftIsClaimedOnceAndTakesItsBadgeAlong)
{
    // The gift is written straight into the player's record on the server, so the client learns of
    // it only by asking for its mail.
    OnServer([](sandbox::Call& call) {
        call.Me().Section("gifts") = Json::ParseYaml("[{_uid: g, orig_items: [{k: gem_dust, v: 7}]}]", "test");
    });
    Answer<List<Ptr<Gift>>> mail;
    Manager()->GiftService()->GetGifts(mail.Done());
    // Looked up by id and not by position, so other mail in the list does not disturb the test.
    const auto gift = mail.Result().Find([](const auto& letter) { return letter->UID == "g"; });
    EXPECT_TRUE(HasBadge(NotificationType::MAIL, "g"));

    Answer<Ptr<ClaimGiftResponse>> first, second;
    Manager()->GiftService()->ClaimGift(gift, first.Done());
    // The first claim must be finished before the second starts; otherwise the second would not be
    // sure to meet a gift already claimed.
    first.Wait();
    Manager()->GiftService()->ClaimGift(gift, second.Done());
    EXPECT_TRUE(second.Error());
    // Seven, not fourteen: the contents are added once. The exact number also relies on the bag
    // holding no gem_dust at the start.
    EXPECT_EQ(Bag()->GetQuantity("gem_dust"), 7);
    EXPECT_FALSE(HasBadge(NotificationType::MAIL, "g"));
    ExpectCachesMatchTheServer();
}

}  // namespace
