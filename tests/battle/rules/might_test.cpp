/*
 * Checks the might rating from the bottom up: a single effect, a card made of effects, a composite
 * made of cards, and a character made of statistics and cards. The fixture sets the weights for
 * single targets and zero mana to 100 percent, so a plain effect of power -100 rates as 100 and
 * the expected numbers can be worked out by hand. Tests that need another weight set its constant
 * first. The last test runs the same calculation on the starter heroes with the loaded card
 * templates.
 */
#include "battle/rules/might.h"

#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/ability_data.h"
#include "core/asset_manager.h"
#include "progression/character_manager.h"
#include "tests/battle/rules/test_cards.h"

using namespace GameplayUtility;

namespace {

class Might : public GamedataTest {
protected:
    Might()
    {
        SetConstant("mt_abl_single", 100);
        SetConstant("mt_mana_zero", 100);
    }

    static int OfEffect(const Ref<AbilityController>& card)
    {
        // Rates only the card's first effect, at the card's own level.
        return CalculatePropertyMight(card->PropertyControllers[0], card->AbilityBase(), card, OwnLevel);
    }

    static int OfCard(const Ref<AbilityController>& card)
    {
        return CalculateAbilityMight(card->AbilityBase(), {}, true);
    }

    /// Its weighted statistics come to 2000.
    Ptr<Character> Holding(
        const std::string& id, const std::string& statistics, int level, const List<std::string>& cards)
    {
        // Base and maximum are equal for each statistic, so the total stays at 2000 at level 1 as
        // well as at level 30.
        SetRow("stats",
            fmt::format(
                "{{id: {}, offset: 100, hp_base: 500, hp_max: 500, str_base: 100, str_max: 100, def_base: 100, "
                "def_max: 100, crit_base: 20, crit_max: 20, eva_base: 20, eva_max: 20, init_base: 30, init_max: 30}}",
                statistics));
        const auto character = Character::CreateCharacter(id, level);
        for (const std::string& card : cards)
            character->AddSelectedCard(Tables()->Abilities->FindByPK(card), 1);
        return character;
    }

    TestCards Cards{*this};
};

TEST_F(Might, RatesEachKindOfEffect)
{
    // The stun case reaches its weight through the family's class: 70 at a hit chance of 50
    // percent gives 35. A family without a row gives 0.
    SetRow("families", "{id: test_daze, class: stun}");
    for (const auto [key, value] : {std::pair{"mt_abl_crit_rate", 50}, {"mt_abl_crit_dmg", 10}, {"mt_abl_dur", 80},
             {"mt_abl_buff_dur", 50}, {"mt_abl_stun", 70}})
        SetConstant(key, value);

    // Might is positive although damage is stored as negative power. A hit chance scales it, so 29
    // percent of 200 is 58 and a chance of 0 leaves nothing. The damaging ailment of 40 at 50
    // percent gives 20, with nothing added for its duration of 3.
    const std::pair<const char*, int> cases[] = {
        {"base_pow: -200", 200},
        {"base_pow: -200, hitchance: 29", 58},
        {"base_pow: -200, hitchance: 0", 0},
        {"base_pow: -200, crit_rate: 20, crit_dmg: 50", 200 + 20 + 10},
        {"ptyp: HEAL, base_pow: 50, dur: 2", 50 + 80},
        {"ptyp: HEAL, mtyp: ADDMULT, base_pow: 5", 50},
        {"ptyp: SHIELD, tid: shld, base_pow: 60", 60},
        {"ptyp: CLEANSE, tid: debuff", 100},
        {"ptyp: CLEANSE, tid: all", 300},
        {"ptyp: CLEANSE, tid: dot", 25},
        {"ptyp: BUFF, tid: str, base_pow: 20, dur: -1", 50},
        {"ptyp: BUFF, tid: pow_boost, base_pow: 20, dur: -1", 10},
        {"ptyp: BUFF, tid: thrn, base_pow: 20, dur: 3", 0},
        {"ptyp: AILMENT, tid: stun, fam: test_daze, hitchance: 50", 35},
        {"ptyp: AILMENT, tid: stun, fam: no_such_family, dur: 2", 0},
        {"ptyp: AILMENT, base_pow: -40, hitchance: 50, dur: 3", 20},
        {"ptyp: REVIVE, tid: rev", 0},
    };
    std::string id = "lion_case";
    // The id grows by one letter per case, so every card gets rows of its own.
    for (const auto& [columns, might] : cases)
        EXPECT_EQ(OfEffect(Cards.SimpleCard(id += 'x', columns)), might) << columns;
}

TEST_F(Might, WeighsAnEffectByItsReach)
{
    const auto card = Cards.SimpleCard("lion_reach", "base_pow: -200");
    // The extra target moves the card to the adjacent pattern, whose constant is set only further
    // down: 200 at 170 percent is then 340.
    card->SecondaryTargets.emplace_back();
    EXPECT_EQ(OfEffect(card), 0) << "a pattern without a constant weighs nothing";
    SetConstant("mt_abl_adjacent", 170);
    EXPECT_EQ(OfEffect(card), 340);
    // With adaptive target values the weight of 170 no longer applies and the effect is back at
    // 200.
    card->UseAdaptiveTargetValues = true;
    EXPECT_EQ(OfEffect(card), 200);
}

TEST_F(Might, ACardIsTheWeightedMeanOfItsOutcomes)
{
    // The effect with mid 0 joins every outcome: 100 at its mmod of 50 percent adds 50 to the 200
    // and the 400, which makes the 250 and 450 in the sum below. The effects with mid 6 and -1 are
    // left out altogether.
    Cards.Effect("test_always", "base_pow: -100, mid: 0, mmod: 50");
    Cards.Effect("test_often", "base_pow: -200, mid: 1, mwt: 75");
    Cards.Effect("test_rarely", "base_pow: -400, mid: 2, mwt: 25");
    Cards.Effect("test_too_high", "mid: 6");
    Cards.Effect("test_too_low", "mid: -1");
    SetConstant("mt_mana_three", 50);
    const auto card = Cards.Card("lion_mixed",
        "PropertyControllers: [{ID: test_always}, {ID: test_often}, {ID: test_rarely}, {ID: test_too_high}, {ID: "
        "test_too_low}]",
        "mana: 3, spc_add: 12");

    // (250 * 0.75 + 450 * 0.25 + 11 for the special) * 0.5, with each share cut to a whole number.
    EXPECT_EQ(OfCard(card), (187 + 112 + 11) / 2);
}

TEST_F(Might, ACompositeIsTheWeightedMeanOfItsChildren)
{
    Cards.SimpleCard("lion_child", "base_pow: -200", "spc_add: 1");
    SetRow("abilities", "{id: lion_untemplated, rarity: 1}");
    // The parent itself rates 100 and the child 200, so (1 * 100 + 3 * 200) / 4 = 175.
    EXPECT_EQ(
        OfCard(Cards.SimpleCard("lion_parent", "", "spc_add: 1, chabl: [{k: this, v: 1}, {k: lion_child, v: 3}]")),
        175);
    // A child without a template rates 0 but keeps its weight: (100 + 0) / 2 = 50.
    EXPECT_EQ(OfCard(Cards.SimpleCard(
                  "lion_bereft", "", "spc_add: 1, chabl: [{k: this, v: 1}, {k: lion_untemplated, v: 1}]")),
        50);
}

TEST_F(Might, AHeroIsItsStatisticsTimesItsAverageCard)
{
    Cards.SimpleCard("lion_weak", "", "spc_add: 1");
    Cards.SimpleCard("lion_strong", "base_pow: -200", "spc_add: 1");
    // A card with omit set is left out of both the sum and the number of cards, so the mean below
    // is (100 + 200) / 2 = 150.
    Cards.SimpleCard("lion_unrated", "", "omit: true");

    const auto hero = Holding("lion", "lion_evo1", 1, {"lion_weak", "lion_strong", "lion_unrated"});
    EXPECT_EQ(CalculateActorMight(hero), 150 * 2000 / 1000);
    // With no card left to average, the might is 0 rather than a division by zero.
    EXPECT_EQ(CalculateActorMight(Holding("lion", "lion_evo1", 1, {"lion_unrated"})), 0);

    // The statistics are looked up at the time of the call, so the existing hero drops to 0 too.
    // This comes last because it spoils the row for every lion at this stage.
    SetRow("evolution", "{id: lion_evo1, stat: no_such_row}");
    EXPECT_EQ(CalculateActorMight(hero), 0);
}

TEST_F(Might, AnEnemysCardsRateByRarityAndFollowItsLevel)
{
    Cards.SimpleCard("enemy_legend", "", "rarity: 5");
    const auto enemy = Holding("enemy_wisp", "enemy_wisp", 30, {"enemy_legend"});
    // Its single effect would rate 100 as it stands; the 300 comes from the card's rarity of 5.
    EXPECT_EQ(CalculateActorMight(enemy), 300 * 2000 / 1000);
    // The card is at level 4 once the might of this level 30 enemy has been calculated.
    EXPECT_EQ(enemy->GetAbilityFromId("enemy_legend")->Level, 4);
}

using StarterHeroes = GamedataTest;

TEST_F(StarterHeroes, HaveMightAndCardsThatGrow)
{
    AssetManager::Instance()->LoadBundle("abilities_bundle");
    // Cards are built from templates, so the test waits for these before it creates a hero.
    RunUntil(Ability::AreTemplatesAvailable);
    for (const char* id : {"dizuzir", "scarecrow", "tinman", "lion", "jack"}) {
        const auto hero = Character::PopulateCharacterAbilities(Character::CreateCharacter(id, 1));
        // The hero has to be among the player's characters before the cards are refreshed, because
        // card power depends on the owned hero's strength.
        CharacterManager::Instance()->Characters().Add(hero);
        const int might = CalculateActorMight(hero);
        EXPECT_GT(might, 0) << id;

        for (const auto& card : hero->Abilities) {
            card->Refresh();
            EXPECT_GT(CalculateAbilityMight(card, {}, true), 0) << card->Id;
            EXPECT_GE(card->GetPowerForNextLevel(), card->Power()) << card->Id;
            // Raised only after the checks at the first level, so that the final might can be
            // compared with the earlier one.
            card->Level = 5;
        }
        EXPECT_GT(CalculateActorMight(hero), might) << id;
    }
}

}  // namespace
