#include "app/setup.h"
#include "client/data/consumables.h"
#include "client/data/gamedata_manager.h"
#include "client/data/model/heroes/character.h"
#include "client/data/model/progress/campaign.h"
#include "client/data/model/progress/quest.h"
#include "client/data/tables/all_tables.h"
#include "core/asset_manager.h"
#include "engine/assets/content_index.h"
#include "engine/ui/image.h"
#include "progression/character_manager.h"
#include "tests/support/gamedata_test.h"

namespace {

namespace Gamedata = QEL::Client::Gamedata;

using testing::ElementsAre;
using testing::IsEmpty;
using DesignTables = GamedataTest;

template<class Row>
List<std::string> Ids(const List<Ptr<Row>>& rows)
{
    return rows.Map([](const auto& row) { return row->ID; });
}

TEST(KeyIndex, FindsTheFirstRowOfAKeyAndAllRowsAfterARepeat)
{
    const auto table = GamedataTest::Make<Gamedata::CatalogWrapper>(
        "{pk: id, items: [{id: a, icon: one}, {id: a, icon: two}, null, {id: b}]}");
    EXPECT_EQ(table->FindByPK("a")->Icon, "one");
    EXPECT_EQ(table->FindByPK("b"), table->Items[3]);
    EXPECT_FALSE(table->FindByPK("c"));
    EXPECT_THAT(table->FindMultipleByPK("a"), ElementsAre(table->Items[0], table->Items[1]));
}

TEST(KeyIndex, UsesTheColumnThatTheDocumentNames)
{
    const auto byIcon = GamedataTest::Make<Gamedata::CatalogWrapper>("{pk: icon, items: [{id: a, icon: b}]}");
    EXPECT_TRUE(byIcon->FindByPK("b"));
    const auto inherited = GamedataTest::Make<Gamedata::PlayerExperienceDataWrapper>(
        "{pk: level, items: [{level: 7}, {level: 3, e_pve_max: 9}]}");
    EXPECT_EQ(inherited->FindByPK(3)->MaxPVEEnergy, 9);

    for (const char* column : {"ID", "nothing", "fam", "dur"}) {
        const auto table = GamedataTest::Make<Gamedata::PropertyWrapper>(
            fmt::format("{{pk: {}, items: [{{id: a, fam: a}}]}}", column));
        EXPECT_FALSE(table->FindByPK("a")) << column;
        EXPECT_THAT(table->FindMultipleByPK("a"), IsEmpty()) << column;
    }
}

TEST_F(DesignTables, AConstantThatIsNoNumberIsZeroRatherThanItsDefault)
{
    SetRows(
        "constant", R"([{id: heartbeat_timeout, value: abc}, {id: whole, value: "30.0"}, {id: padded, value: " -4 "},
        {id: max_pvp_chest_slots, value: -2}, {id: prism_shop_multi_qty, value: -2}, {id: half, value: 0.25}])");
    const auto constants = Tables()->Constants;
    EXPECT_EQ(constants->GetIntConstant("heartbeat_timeout", 5), 0);
    EXPECT_EQ(constants->GetIntConstant("whole", 5), 0);
    EXPECT_EQ(constants->GetIntConstant("padded", 5), -4);
    EXPECT_EQ(constants->GetIntConstant("missing", 5), 5);
    EXPECT_EQ(constants->GetFloatConstant("half", 0.5f), 0.25f);
    EXPECT_EQ(constants->GetHeartbeatTimeout(), 90);
    EXPECT_EQ(constants->GetMaxPVPChestSlots(), 4);
    EXPECT_EQ(constants->GetPrismShopBuyMultipleAmount(), -2);
    EXPECT_THAT(constants->GetSupportedLanguages(), ElementsAre("en"));

    SetConstant("supported_lang", "fr,, de");
    EXPECT_THAT(Tables()->Constants->GetSupportedLanguages(), ElementsAre("en", "fr", "", " de"));
}

TEST_F(DesignTables, ADeckStartsWithItsInnateCardsAndThenRisesByMana)
{
    SetRows("abilities", R"([{id: a, cls: LION, activation: INNATE, mana: 9}, {id: b, cls: LION, mana: 3},
        {id: c, cls: 4, activation: 3}, {id: other, cls: JACK}, {id: d, cls: LION, mana: 1}])");
    const auto deck = Tables()->Abilities->GetCharacterAbilities(Tables()->Characters->FindByPK("lion"));
    EXPECT_THAT(Ids(deck), ElementsAre("a", "c", "d", "b"));
}

TEST_F(DesignTables, TheHighestCardLevelComesFromRowPositions)
{
    SetRows("abilitylevelrequirements", R"([{level: 5}, {level: 6, req_abil_com: 2, req_abil_leg: 7},
        {level: 7, req_abil_leg: -1}, {level: 8, req_abil_com: -1}, {level: 9, req_abil_com: -1}])");
    const auto levels = Tables()->AbilityLevelRequirements;
    EXPECT_EQ(levels->MaxLevelForRarity(1), 2);
    EXPECT_EQ(levels->MaxLevelForRarity(5), 1);
    EXPECT_EQ(levels->MaxLevelForRarity(3), 20);
    EXPECT_EQ(levels->RequiredDuplicatesForLevel(6, 5), 7);
    EXPECT_EQ(levels->RequiredDuplicatesForLevel(6, 9), 2);
    EXPECT_EQ(levels->RequiredDuplicatesForLevel(99, 1), 0);
    EXPECT_GT(Tables()->AbilityUpgradeXp->GetXpReward(3, 1), 0);
    EXPECT_EQ(Tables()->AbilityUpgradeXp->GetXpReward(3, 9), 0);
}

TEST_F(DesignTables, LevelProgressAndFeatureLocks)
{
    SetRows("playerexperience", "[{level: 5, exp_req: 100}, {level: 6, exp_req: 300}, {level: 7, exp_req: 0}]");
    const auto levels = Tables()->PlayerExperience;
    EXPECT_EQ(levels->CompletedLevelPercentage(4, 150), 1);
    EXPECT_EQ(levels->CompletedLevelPercentage(5, 150), 0.5f);
    EXPECT_EQ(levels->CompletedLevelPercentage(6, 0), 1);
    EXPECT_EQ(levels->CompletedLevelPercentage(7, 0), 1);

    SetRows("featureunlock", "[{id: ABIL_SLOT_3, lvl: 8}, {id: ABIL_SLOT_1, lvl: 7}]");
    Player->Level = 7;
    EXPECT_FALSE(Tables()->FeatureUnlock->IsLocked("ABIL_SLOT_1"));
    EXPECT_TRUE(Tables()->FeatureUnlock->IsLocked("ABIL_SLOT_3"));
    EXPECT_FALSE(Tables()->FeatureUnlock->IsLocked("UNKNOWN"));
    EXPECT_THAT(Ids(Tables()->FeatureUnlock->GetAbilitySlotUnlockData()), ElementsAre("ABIL_SLOT_1", "ABIL_SLOT_3"));
}

TEST_F(DesignTables, EachStatisticReadsItsOwnColumns)
{
    const auto stats = Make<StatData>(R"({init_base: 1, init_max: 2, hp_base: 3, hp_max: 4, str_base: 5, str_max: 6,
        def_base: 7, def_max: 8, eva_base: 9, eva_max: 10, crit_base: 11, crit_max: 12})");
    const auto ranges = stats->GetStatInfoList().Map(
        [](const auto& info) { return fmt::format("{} {}-{}", info->ID, info->Base, info->Max); });
    EXPECT_THAT(ranges,
        ElementsAre("Initiative 1-2", "Health 3-4", "Strength 5-6", "Defense 7-8", "Evasion 9-10", "Luck 11-12"));
}

TEST_F(DesignTables, EnemiesFollowThePlayersLevelWithinBounds)
{
    const auto battle = Make<BattleData>(R"({lvideal: 20, lvdeltad: -2, lvdeltau: 3, health_restored: 25,
        enemies: [{k: enemy_magpie, v: 10}, {k: nobody, v: 1}]})");
    for (const auto& [playerLevel, enemyLevel] : {std::pair{30, 13}, {21, 11}, {1, 8}})
        EXPECT_EQ(battle->GetAdjustedEnemies(playerLevel)[0]->Level, enemyLevel);
    EXPECT_FALSE(battle->Enemies()[1]);
    battle->IdealLevel = 0;
    EXPECT_EQ(battle->GetAdjustedEnemies(30)[0]->Level, 10);

    EXPECT_EQ(battle->GetHealthRestored(), 0.25f);
    battle->_healthRestored = "25%";
    EXPECT_EQ(battle->GetHealthRestored(), 0);
}

TEST_F(DesignTables, NodesKnowTheirBattleAndTheirDrops)
{
    SetRows("battle", "[{id: fight, battle_type: Boss}]");
    SetRows("campaign",
        R"([{id: boss, chapter: 1, nid: Battle, tid: fight, br_g: [{k: gem_dust, v: 2}, {k: gem_dust, v: 3}],
        si_g: [{k: sc, v: 9}], ft_item: [gem_dust]}, {id: chest, chapter: 1000, nid: Treasure, tid: fight, prereq: boss}])");
    const auto campaign = Tables()->Campaign;
    const auto boss = campaign->FindByPK("boss");
    EXPECT_TRUE(boss->IsBossFight());
    EXPECT_EQ(boss->GetIconId(), "Boss");
    EXPECT_EQ(campaign->FindByPK("chest")->GetIconId(), "Treasure");
    EXPECT_THAT(boss->GetDisplayTreasures().Map([](const auto& item) { return item->GetID(); }),
        ElementsAre("gem_dust", "sc", "gem_dust"));
    EXPECT_THAT(campaign->GetAllCampaignDataForItem("gem_dust"), ElementsAre(std::pair(boss, 6)));
    EXPECT_THAT(campaign->GetAllCampaignDataForItem("sc"), IsEmpty());
    EXPECT_THAT(Ids(campaign->GetRodevovErezCampaignData()), ElementsAre("chest"));
    EXPECT_EQ(campaign->GetChapterPrereq(1000), "boss");
    EXPECT_EQ(campaign->GetChapterPrereq(2), "");
}

TEST_F(DesignTables, ProductContentsAreAnArrayOrATextThatHoldsOne)
{
    const std::string text = R"([{"id": "sc", "value": 50}])";
    EXPECT_EQ(ProductContents::GetProductContents(base::Json::Parse(text))[0]->Value, "50");
    EXPECT_EQ(ProductContents::GetProductContents(text)[0]->Id, "sc");
    EXPECT_THAT(ProductContents::GetProductContents(""), IsEmpty());
    EXPECT_THAT(ProductContents::GetProductContents(nullptr), IsEmpty());
}

TEST_F(DesignTables, TutorialStepsAndTheirConditions)
{
    SetRows("fte", "[{id: gems_a, seq: 2}, {id: gems_a, seq: 1}, {id: gems_b, seq: 1, contextual_fte: true}]");
    const auto steps = Tables()->FTE;
    EXPECT_THAT(steps->GetFTESequence("gems_a"), ElementsAre(steps->Items[1], steps->Items[0]));
    EXPECT_THAT(steps->GetAvailableFTE("ems", false), ElementsAre(steps->Items[1]));

    Player->Level = 4;
    Player->SoftCurrency = 100;
    auto& heroes = CharacterManager::Instance()->Characters();
    heroes.Add(Make<Character>("{gamedata_id: lion, evo: lion_evo2, gems: [gem_ruby_1]}"));
    heroes.Add(Make<Character>("{gamedata_id: tinman, evo: tinman_evo1}"));
    const std::pair<std::string, bool> cases[] = {
        {"playerlevel: 4, softcurrency: 100, charactercanlevel_nobody: 1", true},
        {"playerlevel: 5", false},
        {"playerlevel: 1, softcurrency: 101", false},
        {"gemequipped_tinman: 1, characterevo_tinman: 1", true},
        {"gemequipped_lion: 1", false},
        {"characterevo_lion: 1", false},
        {"characterevo_jack: 1", false},
        {"haveitem=: 0", false},
        {"unfinished=gems_a: 1", true},
        {"unfinished=: 1", false},
    };
    for (const auto& [conditions, met] : cases)
        EXPECT_EQ(Make<FTEData>("contextual_conditions: {" + conditions + "}")->ContextualConditionsMet(), met)
            << conditions;
}

TEST_F(DesignTables, AchievementsShowOnceTheirPrerequisiteIsDoneAndUntilTheyAreClaimed)
{
    SetRows("achievements", R"([{id: claimed}, {id: done, prereq: claimed}, {id: fresh, prereq: done},
        {id: later, prereq: fresh}, {id: daily, reset_freq: ""}, {id: gated, reset_freq: daily, prereq: fresh}])");
    const List<Ptr<Achievement>> records = {Make<Achievement>("{id: claimed, completed: true, claimed: true}"),
        Make<Achievement>("{id: done, completed: true, progress: 2, total: 5}")};
    const auto shown = Tables()->Achievements->GetDisplayAchievements(records);
    ASSERT_THAT(Ids(shown), ElementsAre("done", "fresh"));
    EXPECT_EQ(records[1]->Progress, 5);
    EXPECT_EQ(shown[1]->Total, 1);

    const auto quest = Make<Quest>("items: [{id: daily}, {id: gated}, {id: unknown}, {id: daily, claimed: true}]");
    EXPECT_THAT(Ids(Tables()->Achievements->GetDisplayDailyQuests(quest, records)), ElementsAre("daily", "unknown"));
}

TEST_F(DesignTables, TelemetryIsAllowedByTypeOrBySubEvent)
{
    SetRows("telemetry", "[{id: button}, {id: battle, e_id: start}, {id: battle, e_id: end}]");
    const auto telemetry = Tables()->Telemetry;
    EXPECT_TRUE(telemetry->GetEnabled("unknown", std::nullopt));
    EXPECT_TRUE(telemetry->GetEnabled("button", "Play"));
    EXPECT_TRUE(telemetry->GetEnabled("battle", "end"));
    EXPECT_FALSE(telemetry->GetEnabled("battle", "quit"));
    EXPECT_FALSE(telemetry->GetEnabled("unknown", "start"));
}

TEST_F(DesignTables, IconsFallBackAndNeverCutAShortId)
{
    EXPECT_EQ(Make<ItemData>("{id: tea, type: 6, icon: Potions}")->GetIcon(), "UI/CommonIcons/Potions/icon_tea");
    EXPECT_EQ(Make<ItemData>("{id: tea, type: 6}")->GetIcon(), "UI/CommonIcons/Currency/icon_sc");
    EXPECT_EQ(Make<ItemData>("{id: tea, type: 99}")->GetIcon(), "");
    EXPECT_EQ(Make<CompanionData>("cid: comp_burr")->GetIcon(), "UI/CommonIcons/icon_burr");
    EXPECT_EQ(Make<CompanionData>("cid: lion")->GetIcon(), "");
}

TEST_F(DesignTables, FamiliesAndEmotesFindTheirTemplates)
{
    engine::ContentIndex::Add("bundles/ui_bundle/PropertyIcons/test_plain.yaml", "image: ui/art/disc");
    engine::ContentIndex::Add("bundles/ui_bundle/PropertyIcons/test_raised.yaml",
        "{image: ui/art/disc, children: {modifier: {image: ui/art/ring}}}");
    engine::ContentIndex::Add("bundles/ui_bundle/UI/Hud/Emotes/test_wave_lion.yaml", "image: ui/art/disc");
    AssetManager::Instance()->LoadBundle("ui_bundle");
    RunUntil([] { return bool(AssetManager::Instance()->GetBundle("ui_bundle")); });

    const auto plain = Make<FamilyData>("id: test_plain");
    const auto raised = Make<FamilyData>("id: test_raised");
    EXPECT_TRUE(plain->GetIcon());
    EXPECT_FALSE(plain->GetModifier());
    EXPECT_TRUE(raised->GetModifier());
    EXPECT_NE(raised->GetModifier(), raised->GetIcon());

    const auto emote = Make<PvPEmotesData>("{id: test_wave, hero_strings: [{k: lion, v: ID_STAT_LUCK}]}");
    EXPECT_TRUE(emote->GetEmoteTemplate("Lion")->IsActiveInHierarchy());
    EXPECT_FALSE(emote->GetEmoteTemplate("jack"));
    EXPECT_EQ(emote->GetHeroEmote("lion"), "Luck");
    EXPECT_EQ(emote->GetHeroEmote("jack"), "");
}

}  // namespace
