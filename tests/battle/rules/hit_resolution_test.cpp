/*
 * Checks how a hit is worked out: its power, its dodge and critical rolls, affinity and element,
 * the previews shown beforehand, and cleansing. Most tests change one stat or row at a time and
 * aim the same effect again, so each expected number builds on the one before. Where chance
 * matters, the random source is seeded or its draws are counted. The order of the draws matters
 * too, because a seeded roll applies to the very next one.
 */
#include "battle/rules/gameplay_utility.h"

#include "client/data/tables/battle/character_data.h"
#include "tests/battle/rules/duel_test.h"

using namespace GameplayCommon;
using namespace GameplayUtility;

namespace {

using Hits = DuelTest;

TEST_F(Hits, PowerTruncatesAfterEveryStep)
{
    SetRow("families", "{id: test_burn, class: burn}");
    const auto strike = Learn("lion_strike", "modable: true, fam: test_burn", "", "affinity: STR");
    const auto damage = [&] { return Aim(strike, Enemy)->OutputValue; };
    EXPECT_EQ(damage(), -100);

    // A fifth of strength is added to a fixed 80: 80 + 215 / 5 = 123.
    Hero->Strength = 215;
    EXPECT_EQ(damage(), -123);
    Hero->PowerBoost = 10;
    EXPECT_EQ(damage(), -133);
    // The two constants multiply to 112.5 and are cut to 112 before use. 133 then gives 148.96,
    // cut to 148, where the uncut factor would have given 149.
    SetConstant("bat_dmg_factor", 90);
    SetConstant("bat_pl_dmg_factor", 125);
    EXPECT_EQ(damage(), -148) << "by a factor of 112";
    // 148 * 1.33 = 196.84, cut to 196.
    Hero->AttackBoost = 33;
    EXPECT_EQ(damage(), -196);
    // The match ignores case, as the family's class is written `burn`.
    GetCharacterRow(Enemy)->AilmentWeakness = {"BURN"};
    EXPECT_EQ(damage(), -98);
    // Defence works like strength, but as a divisor: 80 + 175 / 5 = 115, and 98 / 1.15 is cut to
    // 85.
    Enemy->Defense = 175;
    EXPECT_EQ(damage(), -85);
    // Only the reduction for the attack's own affinity applies, so 85 loses 10% and the 50 against
    // DEX is ignored.
    Enemy->StrDamageReduction = 10;
    Enemy->DexDamageReduction = 50;
    EXPECT_EQ(damage(), -76);
    // The hit counts as ranged: 76 * 0.8 = 60.8, cut to 60.
    Enemy->RangedDamageReduction = 20;
    Enemy->MeleeDamageReduction = 50;
    EXPECT_EQ(damage(), -60);

    // The base figure leaves out what the hero gained, and the weakness: 112, 97, 87, 69.
    EXPECT_EQ(GetAbilityBasePowerValue(strike->Ability, Enemy), 69);
    EXPECT_EQ(GetAbilityPowerValue(strike->Ability, OwnLevel, Enemy), 60);
    EXPECT_EQ(GetAbilityDefaultBattlePowerValue(strike->Ability), 148);
    EXPECT_EQ(GetStatsComparisonToInitial(Hero, strike->Ability), 1);

    // The divisor would be 80 - 200 = -120. Such a hit ends at 0 instead of turning into healing,
    // and is reported as dodged.
    Enemy->Defense = -1000;
    EXPECT_EQ(damage(), 0);
    EXPECT_TRUE(Aim(strike, Enemy)->Dodged);
}

TEST_F(Hits, PowerScalesWithTheNamedAttributeAndTheEnemiesLeft)
{
    // At 600 the divisor is 200, which would halve the heal if it applied.
    Enemy->Defense = 600;
    EXPECT_EQ(Aim(Learn("lion_heal", "ptyp: HEAL, base_pow: 100"), Enemy)->OutputValue, 100)
        << "defence is no use against it";
    // Without an attribute only the fixed 80% remains. This and the next effect go to another foe,
    // whose defence is still 100.
    EXPECT_EQ(Aim(Learn("lion_plain", "attribute: ''"), Foe(1))->OutputValue, -80);
    EXPECT_EQ(Aim(Learn("lion_floor", "att_mult: 10"), Foe(1))->OutputValue, -100);
    // The amount is 15% of the target's 1000 maximum health, and the high defence doesn't reduce
    // it either.
    EXPECT_EQ(
        Aim(Learn("lion_share", "ptyp: MODIFY, base_pow: -15, attribute: mxhp, att_src: target"), Enemy)->OutputValue,
        -150);

    // The fewer enemies are left, the harder each is hit: 100 with three, 125 with two, 200 with
    // one. The aim stays on the foe that survives throughout.
    const auto sweep = Learn("lion_sweep");
    sweep->Ability->UseAdaptiveTargetValues = true;
    EXPECT_EQ(Aim(sweep, Foe(1))->OutputValue, -100);
    Foe(0)->SetDead(true);
    EXPECT_EQ(Aim(sweep, Foe(1))->OutputValue, -125);
    Foe(2)->SetDead(true);
    EXPECT_EQ(Aim(sweep, Foe(1))->OutputValue, -200);
}

TEST_F(Hits, UseUpExactlyTheirDraws)
{
    // A draw too many or too few would shift every later roll of the battle, so the counts are
    // part of the rules.
    const auto strike = Learn("lion_strike", "crit_rate: 100");
    const auto curse = Learn("lion_curse", "ptyp: DEBUFF, tid: def, hitchance: 0");
    const auto precise = Learn("lion_precise", "precise: true");
    const auto wild = Learn("lion_wild", "hitchance: 0, crit_rate: 100");
    Ptr<OutputData> last;
    const auto draws = [&](const Ptr<PropertyController>& effect, const Ref<ActorController>& target,
                           bool forced = false) { return DrawsUsedBy([&] { last = Aim(effect, target, forced); }); };

    // One draw decides the dodge and the next the critical hit.
    EXPECT_EQ(draws(strike, Enemy), 2);
    EXPECT_TRUE(last->CriticalHit);
    EXPECT_EQ(draws(strike, Hero), 1) << "an ally cannot dodge";
    EXPECT_EQ(draws(precise, Enemy), 1);
    // A dodged hit can't be critical, so the second draw is left out. It still counts as
    // successful, unlike a curse that fails.
    EXPECT_EQ(draws(wild, Enemy), 1);
    EXPECT_TRUE(last->Dodged && last->SuccessfulHit && !last->CriticalHit);
    EXPECT_EQ(draws(curse, Enemy), 1);
    EXPECT_FALSE(last->SuccessfulHit);
    // Forcing the hit changes the outcome but not the number of draws.
    EXPECT_EQ(draws(curse, Enemy, true), 1);
    EXPECT_TRUE(last->SuccessfulHit);

    Mark(Enemy, "critmit");
    // The mark rules out the critical hit, yet its draw is still made.
    EXPECT_EQ(draws(strike, Enemy), 2);
    EXPECT_FALSE(last->CriticalHit);
    Mark(Enemy, "precision");
    // Here the mark on the target settles the matter before any draw, even against a hit chance of
    // 0.
    EXPECT_EQ(draws(curse, Enemy), 0);
    EXPECT_TRUE(last->SuccessfulHit);
    Mark(Hero, "protect");
    EXPECT_EQ(draws(strike, Hero), 0);
    EXPECT_FALSE(last->SuccessfulHit);
    EXPECT_EQ(last->ElementOutputType, ElementOutputTypes::NULL_);

    SetRow("families", "{id: test_burn, class: burn}");
    // Immunity also ignores case, and is settled without a draw.
    GetCharacterRow(Foe(1))->AilmentNull = {"Burn"};
    EXPECT_EQ(draws(Learn("lion_burn", "ptyp: AILMENT, fam: test_burn"), Foe(1)), 0);
    EXPECT_TRUE(last->Resisted && !last->SuccessfulHit);
}

TEST_F(Hits, AreDodgedFromTheChanceLessBlindnessAndEvasion)
{
    const auto strike = Learn("lion_strike");
    const auto withRoll = [&](int roll) {
        NextRollIs(roll);
        return Aim(strike, Enemy);
    };
    Enemy->Evasion = 200;
    Hero->MissChance = 25;

    // The hit needs a roll below 100 - 25 - 200 / 10 = 55.
    EXPECT_FALSE(withRoll(54)->Dodged);
    EXPECT_TRUE(withRoll(55)->Dodged);
    EXPECT_EQ(withRoll(55)->OutputValue, -100);
    // Until this is set, a dodged hit does its whole damage; now half of it is taken off.
    SetConstant("bat_eva_mit", 50);
    EXPECT_EQ(withRoll(55)->OutputValue, -50);

    // A stunned enemy can't dodge, whatever its evasion and the hero's blindness.
    Mark(Enemy, "stun");
    EXPECT_FALSE(withRoll(99)->Dodged);
}

TEST_F(Hits, AreCriticalBelowTheRatePlusLuckLessMitigation)
{
    // Being precise, the hit makes no dodge draw, so the seeded roll goes to the critical check.
    const auto strike = Learn("lion_strike", "precise: true, crit_rate: 20, crit_dmg: 50");
    Hero->Luck = 150;
    Enemy->CriticalMitigation = 5;

    // The limit is 20 + 150 / 10 - 5 = 30, and the roll has to stay below it.
    NextRollIs(29);
    EXPECT_EQ(Aim(strike, Enemy)->OutputValue, -250);
    NextRollIs(30);
    EXPECT_EQ(Aim(strike, Enemy)->OutputValue, -100);
}

TEST_F(Hits, TakeAffinityAndElementOfTheBaseValue)
{
    const auto flame = Learn("lion_flame", "base_pow: -40", "", "affinity: STR, element: FIRE");
    CharacterData& enemy = *GetCharacterRow(Enemy);
    // The enemy's row is shared by reference, so each change to it applies to the next call. What
    // was set earlier stays set unless it is cleared.
    const auto expect = [&](int hit, ElementOutputTypes outcome, int preview) {
        const auto output = Aim(flame, Enemy);
        EXPECT_EQ(output->OutputValue, hit);
        EXPECT_EQ(output->ElementOutputType, outcome);
        EXPECT_EQ(output->SuccessfulHit, outcome != ElementOutputTypes::NULL_);
        EXPECT_EQ(GetAbilityPowerValuePreview(flame->Ability).OutputPower, preview);
    };

    enemy.AffinityType = AffinityTypes::INT;
    expect(-80, ElementOutputTypes::NORMAL, 50);
    enemy.ElementWeaknesses = {ElementTypes::FIRE};
    // Each advantage adds 40, the base value, so both make 120. Multiplying them would give 160.
    expect(-120, ElementOutputTypes::WEAKNESS, 60);

    enemy.AffinityType = AffinityTypes::DEX;
    enemy.ElementStrengths = {ElementTypes::FIRE};
    // The weakness to fire is still set, but the strength decides the outcome. A hit of 0 still
    // succeeds; only NULL_ makes it fail.
    expect(0, ElementOutputTypes::STRENGTH, 30);
    enemy.ElementStrengths = enemy.ElementWeaknesses = {};
    enemy.ElementNull = {ElementTypes::FIRE};
    expect(0, ElementOutputTypes::NULL_, 0);
    enemy.ElementDrain = {ElementTypes::FIRE};
    // Drain comes before the immunity that is also still set, and heals by the plain 40 without
    // the affinity.
    expect(40, ElementOutputTypes::DRAIN, -40);
}

TEST_F(Hits, PreviewsAddUpTicksAndChildren)
{
    const auto burn
        = Learn("lion_burn", "base_pow: -40, dur: 3, hitval: 50", "Recurring: true, UseAbilityHitValues: false");
    // Each tick is 50% of 40, and there are four: one on landing and one for each of the 3 turns.
    EXPECT_EQ(GetPropertyPreviewValue(burn->Ability, burn, true, true).OutputPower, 80);
    EXPECT_EQ(ReplacePowerStringInDescription("lion_burn", "<pval=\"lion_burn\">"), "<color=green>80</color>");

    Learn("lion_second", "base_pow: -60");
    Cards.Card("lion_both", "PowerOverrideAbilities: [lion_burn, lion_second]",
        "chabl: [{k: lion_burn, v: 1}, {k: lion_second, v: 1}]");
    const auto both = Give(Hero, "lion_both");
    // The two named abilities count with their base powers, 40 + 60, without ticks or hit values.
    EXPECT_EQ(GetAbilityPowerValue(both), 100);
    EXPECT_EQ(GetAbilityPowerValuePreview(both).OutputPower, 40);
}

TEST_F(Hits, ACleanseActsWhenItIsReadied)
{
    SetRows("families", "[{id: test_burn, class: burn}, {id: stun}]");
    const List<Ptr<PropertyController>> effects = {
        Learn("e_burn", "ptyp: AILMENT, base_pow: -1, dur: 5, fam: test_burn"),
        Learn("e_stun", "ptyp: AILMENT, tid: stun, base_pow: 1, dur: 5, fam: stun"),
        Learn("e_weak", "ptyp: DEBUFF, tid: str, base_pow: -1, dur: 5"),
        Learn("e_strong", "ptyp: BUFF, tid: str, base_pow: 1, dur: 5"),
    };
    // `dot` takes the burn but not the stun, and so does `debuff`, along with the weakening.
    // Naming an attribute removes only what lowers it.
    const std::pair<const char*, List<std::string>> cases[] = {
        {"ailment", {"e_weak", "e_strong"}},
        {"dot", {"e_stun", "e_weak", "e_strong"}},
        {"buff", {"e_burn", "e_stun", "e_weak"}},
        {"debuff", {"e_stun", "e_strong"}},
        {"str", {"e_burn", "e_stun", "e_strong"}},
    };
    for (const auto& [what, left] : cases) {
        for (const auto& effect : effects)
            Land(effect, Hero);
        // The hit is aimed and never landed, and still the effects are gone. Working out a cleanse
        // is therefore not free of consequences, as it is for the other effects here.
        Aim(Learn(fmt::format("cleanse_{}", what), fmt::format("ptyp: CLEANSE, tid: {}, base_pow: -1", what)), Hero);
        EXPECT_EQ(Hero->PropertiesControl()->GetActiveIDs(), left) << what;
        // Without this the next case would start with leftovers and stack new instances on them.
        Hero->PropertiesControl()->RemoveAllProperties();
    }
}

}  // namespace
