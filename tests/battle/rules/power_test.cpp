/*
 * Checks the power formulas step by step: constants and rounding, growth by level, boosts, and the
 * numbers that cards and descriptions show. Growth calls the formula for a card's first effect
 * with a chosen level, factor and boost. OwnStrongHero adds a hero to the player's characters,
 * after which shown power is scaled by that hero's strength; tests compare the numbers before and
 * after it. Damage is stored as negative power, so growth makes these values smaller, while cards
 * show them as positive.
 */
#include "battle/rules/gameplay_utility.h"

#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/property_data.h"
#include "progression/character_manager.h"
#include "tests/battle/rules/test_cards.h"

using namespace GameplayUtility;
using GameplayCommon::TargetTypes;

namespace {

/// The formulas as they work outside a battle.
class Power : public GamedataTest {
protected:
    static int Growth(const Ref<AbilityController>& card, int level, int modifier = 100, int boost = 0)
    {
        return CalculateAbilityPowerGrowth(card->PropertyControllers[0], card, {}, modifier, boost, level);
    }

    /// Strength 200 makes an attack factor of 120.
    void OwnStrongHero()
    {
        // The row is set before the character is created; at level 1 the strength is the base
        // value.
        SetRow("stats", "{id: lion_evo1, str_base: 200}");
        CharacterManager::Instance()->Characters().Add(Character::CreateCharacter("lion", 1));
    }

    Ref<AbilityController> Composite(int level)
    {
        // Maximum minus base is 36 in both rows, exactly nine steps of 4, so growth to level 10 is
        // a straight line. At level 3 the children stand at 48 and 68.
        Cards.SimpleCard("lion_left", "base_pow: -40, max_pow: -76, attribute: ''");
        Cards.SimpleCard("lion_right", "base_pow: -60, max_pow: -96, att_mult: 0, att_bas: 100");
        return Cards.Card("lion_both", "PowerOverrideAbilities: [lion_left, lion_right, lion_absent]",
            "chabl: [{k: lion_left, v: 1}, {k: lion_right, v: 1}, {k: lion_absent, v: 1}]", level);
    }

    TestCards Cards{*this};
};

TEST_F(Power, ConstantsAndRounding)
{
    SetConstant("words", "abc");
    SetConstant("zero", "0");
    // Text that is no number gives 0, unless the last argument asks for the default; with it, a
    // stored 0 is replaced as well. A missing constant gives the default either way.
    EXPECT_EQ(ParseConstant("words", 25), 0);
    EXPECT_EQ(ParseConstant("words", 25, true), 25);
    EXPECT_EQ(ParseConstant("missing", 25), 25);
    EXPECT_EQ(ParseConstant("zero", 100, true), 100);

    // A half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14, with the same rule
    // below zero.
    EXPECT_EQ(RoundToDecimalPlaces(0.0125f, 3), 0.012f);
    EXPECT_EQ(RoundToDecimalPlaces(0.0135f, 3), 0.014f);
    EXPECT_EQ(RoundToDecimalPlaces(-0.0125f, 3), -0.012f);
    // Floats of this size are a whole unit apart, so 8388609.5 cannot be held and becomes the even
    // 8388610.
    EXPECT_EQ(RoundToDecimalPlaces(8388609.0f, 0), 8388610.0f) << "adding the half rounds in single precision";
    EXPECT_EQ(IntPercentDivision(7, 0), 0);

    // The results fit 80 plus a fifth of the strength, and do not fall below 0.
    EXPECT_EQ(GetActorAttackFactor(200), 120);
    EXPECT_EQ(GetActorAttackFactor(50), 90);
    EXPECT_EQ(GetActorAttackFactor(-500), 0);
}

TEST_F(Power, GrowsAlongTheCurveOfItsRarity)
{
    const auto common = Cards.SimpleCard("lion_common", "", "", 5);
    // Level 5 is four steps of 4 above the base of 100. Level 10 reaches the maximum of 400 and
    // level 12 stays there. OwnLevel and 0 both use the card's own level, 5.
    for (const auto [level, power] :
        {std::pair{1, -100}, {5, -116}, {9, -234}, {10, -400}, {12, -400}, {OwnLevel, -116}, {0, -116}})
        EXPECT_EQ(Growth(common, level), power) << level;
    // 116 at 120 percent is 139, cut to a whole number, and the 30 is added unscaled.
    EXPECT_EQ(Growth(common, 5, 120, 30), -(30 + 139)) << "the boost comes after the factor";

    // 100 + 4 * 4 + 264 * 0.444^2
    EXPECT_EQ(Growth(Cards.SimpleCard("lion_legend", "", "rarity: 5"), 5), -168);

    // Level 2 is one step above the base, so the difference is the step itself, which depends on
    // the target pattern.
    for (const auto [pattern, perLevel] : {std::pair{TargetTypes::RANDOM, 3}, {TargetTypes::AOE, 2},
             {TargetTypes::ADJACENT, 6}, {TargetTypes::ADJACENT_ALL, 0}}) {
        common->AbilityTargetType = pattern;
        EXPECT_EQ(Growth(common, 2), -100 - perLevel) << EnumName(pattern);
    }

    // Level, factor and boost are then all ignored. The card is useless for growth afterwards, so
    // this follows the other checks on it.
    common->SetAbilityBase({});
    EXPECT_EQ(Growth(common, 9, 120, 30), -100) << "without a card it is the row's base power";

    Cards.SetMaxCardLevel(9);
    // Level 5 is halfway from 1 to 9, and a percentage grows evenly: 10 + 40 / 2 = 30.
    EXPECT_EQ(Growth(Cards.SimpleCard("lion_percent", "mtyp: ADDMULT, base_pow: 10, max_pow: 50"), 5), 30);
}

TEST_F(Power, ARarityWithOneLevelStaysAtItsBase)
{
    const auto card = Cards.SimpleCard("lion_single");
    // First and last level coincide, so there is no range to divide by; level 1 still gives the
    // base and level 2 adds one step of 4.
    Cards.SetMaxCardLevel(1);
    EXPECT_EQ(Growth(card, 1), -100);
    EXPECT_EQ(Growth(card, 2), -104);
}

TEST_F(Power, TargetsShareTheBoost)
{
    const auto card = Cards.SimpleCard("lion_shared");
    // Without a constant for the pattern, or with one of 0, the boost stays whole. At 150 percent,
    // 30 becomes 30 / 1.5 = 20.
    EXPECT_EQ(GetPowerBoostFactorForTarget(30, card, TargetTypes::DOUBLE), 30);
    SetConstant("mt_abl_double", 150);
    SetConstant("mt_abl_triple", 0);
    EXPECT_EQ(GetPowerBoostFactorForTarget(30, card, TargetTypes::DOUBLE), 20);
    EXPECT_EQ(GetPowerBoostFactorForTarget(30, card, TargetTypes::TRIPLE), 30);
    card->UseAdaptiveTargetValues = true;
    EXPECT_EQ(GetPowerBoostFactorForTarget(30, card, TargetTypes::SINGLE), 10);
}

TEST_F(Power, EachKindOfEffectTakesItsOwnBoosts)
{
    // The type alone does not decide: an ailment on hp takes the boosts that one on stun does not,
    // and damage needs modable for the attack boost.
    const struct {
        const char* Row;
        bool PowBoost, PowMod, AttackBoost, Displayed;
    } cases[] = {
        {"{ptyp: DAMAGE, tid: hp}", true, true, false, true},
        {"{ptyp: DAMAGE, tid: hp, modable: true}", true, true, true, true},
        {"{ptyp: HEAL, tid: hp, modable: true}", false, true, false, true},
        {"{ptyp: SHIELD, tid: shld}", false, true, false, true},
        {"{ptyp: AILMENT, tid: hp}", true, true, true, false},
        {"{ptyp: AILMENT, tid: stun, modable: true}", false, false, false, false},
        {"{ptyp: MODIFY, tid: hp, modable: true}", false, false, false, false},
        {"{ptyp: 9, tid: hp, modable: true}", true, true, true, false},
        {"{ptyp: 9, tid: pow_boost, modable: true}", false, false, false, true},
    };
    for (const auto& expected : cases) {
        const auto row = Make<PropertyData>(expected.Row);
        EXPECT_EQ(std::tuple(CanUsePowBoost(row), CanUsePowMod(row), CanUseAttackBoost(row), CanDisplayPower(row)),
            std::tuple(expected.PowBoost, expected.PowMod, expected.AttackBoost, expected.Displayed))
            << expected.Row;
    }
}

TEST_F(Power, ACardShowsItsPowerInTheHandsOfItsHero)
{
    Cards.Effect("test_hidden", "ptyp: BUFF, tid: def, base_pow: 7");
    Cards.Effect("test_shown");
    // The first effect is a buff whose power is not shown, so the card shows the second one, 100
    // at the base.
    const auto card
        = Cards.Card("lion_book", "PropertyControllers: [{ID: test_hidden}, {ID: test_shown}]", "", 5)->AbilityBase();

    card->Refresh();
    EXPECT_EQ(card->Power(), 92) << "without the hero the attribute is 0, and the factor 80";

    OwnStrongHero();
    // The card stores its power, so it has to be refreshed before it reflects the new hero.
    card->Refresh();
    EXPECT_EQ(card->GetPowerForPreviousLevel(), 112 * 120 / 100);
    EXPECT_EQ(card->Power(), 116 * 120 / 100);
    EXPECT_EQ(card->GetPowerForNextLevel(), 122 * 120 / 100);
}

TEST_F(Power, ACompositeKeepsItsLastChildOutsideBattles)
{
    const auto both = Composite(3);
    // The children's values are not added up here: 68 is the right one alone, the last that
    // exists, since lion_absent has no card. The debug value is the sum of both bases, 40 + 60.
    EXPECT_EQ(GetAbilityDefaultPowerValue(both), 68);
    EXPECT_EQ(GetAbilityBasePowerValue(both, {}), 68);
    EXPECT_EQ(GetAbilityPowerValue(both), 68);
    EXPECT_EQ(GetAbilityDebugPowerValue(both, 1), 100);
}

TEST_F(Power, DescriptionsShowThePowerOfTheEffectsThatTheyName)
{
    Cards.SimpleCard("lion_tagged", "", "", 5);
    const auto fill = [](const std::string& text) { return ReplacePowerStringInDescription("lion_tagged", text); };
    const std::string tag = "<pval=\"lion_tagged\">";

    // The factor is left out here, so the text shows 116 and not the 92 that a refreshed card
    // shows without its hero.
    EXPECT_EQ(fill("Deals " + tag), "Deals <color=green>116</color>") << "the player does not own the hero";
    OwnStrongHero();
    const std::string value = "<color=green>139</color>";
    EXPECT_EQ(fill(tag + " and " + tag), value + " and " + value);
    // A tag without quotes or without an id stays as it is and does not keep the next one from
    // being replaced; an unclosed tag stays too.
    EXPECT_EQ(fill("<pval=lion_tagged> <pval=\"> " + tag), "<pval=lion_tagged> <pval=\"> " + value);
    EXPECT_EQ(fill(tag + " <pval=\"open"), value + " <pval=\"open");
    // At most five tags are replaced in one text, so the sixth remains. The five unknown ids use
    // up the places and show 0.
    EXPECT_THAT(fill(R"(<pval="a"><pval="b"><pval="c"><pval="d"><pval="e">)" + tag),
        testing::EndsWith("<color=green>0</color>" + tag));

    Composite(1);
    // The tag may also name a child of the composite instead of the card itself.
    EXPECT_EQ(ReplacePowerStringInDescription("lion_both", "<pval=\"lion_right\">"), "<color=green>72</color>");
}

}  // namespace
