/*
 * Scores cards and targets with the schemes of the battle AI and checks the choices that follow.
 * The two scoring helpers build a scheme with a single attribute from text, on a curve that
 * returns the value unchanged, so the tests see the attribute's own score. The last test runs the
 * AI's tasks with the weightings they load. All four actors start with 200 health, and the
 * expected numbers rest on that and on what the same test has changed before.
 */
#include "battle/actors/ability_row.h"
#include "battle/flow/ai/ai_ability_interest.h"
#include "battle/flow/ai/ai_ability_scheme.h"
#include "battle/flow/ai/ai_actor_interest.h"
#include "battle/flow/ai/ai_get_ability_task.h"
#include "battle/flow/ai/ai_get_target_task.h"
#include "battle/flow/ai/ai_manager.h"
#include "battle/flow/ai/ai_target_scheme.h"
#include "battle/rules/card_figures.h"
#include "tests/support/battle_test.h"

namespace {

/// Scores a value as itself. The half keeps the curve's rounding from cutting 50 down to 49.
constexpr char Plain[] = "{keys: [[0, 0.5], [100, 100.5]], tangents: linear}";

class AISchemesTest : public BattleTest {
protected:
    AISchemesTest()
    {
        SetUpBattle({.Player = {"tinman", "comp_burr"}, .Waves = {{"enemy_magpie", "enemy_beetle"}}});
        for (const Ref<ActorController>& actor : {Ally(), Ally(1), Foe(), Foe(1)})
            actor->Health = actor->MaxHealth = 200;
    }

    static Ref<AbilityController> Card(const std::string& name) { return Ally()->GetAbility("tinman_" + name); }

    static int ScoreCard(const std::string& card, std::string_view attribute, std::string_view filter = "ALL",
        std::string_view type = "NONE")
    {
        // Doubled braces stand for literal ones in the format string. The text holds one type set,
        // one filter and one attribute, so nothing else enters the score.
        const auto scheme
            = Make<AIAbilityScheme>(fmt::format("AbilityTypeSet: [{{AbilityType: {}, InfoSets: [{{TargetTypeFilter: "
                                                "{}, Attributes: [{{Attribute: {}, Curve: {}}}]}}]}}]",
                type, filter, attribute, Plain));
        // Here the actor is the source and the card is judged. For a target it is the other way
        // round: the card is the source and the actor is judged.
        return scheme->Evaluate(New<AIActorInterest>(Ally()), New<AIAbilityInterest>(Card(card)));
    }

    static int ScoreTarget(const std::string& card, const Ref<ActorController>& target, std::string_view attribute,
        std::string_view filter = "ID: ALL")
    {
        const auto scheme = Make<AITargetScheme>(
            fmt::format("AttributeSets: [{{{}, Attribute: {}, Curve: {}}}]", filter, attribute, Plain));
        return scheme->Evaluate(New<AIAbilityInterest>(Card(card)), New<AIActorInterest>(target));
    }

    static void Deal(const List<std::string>& cards, int mana)
    {
        // The hand is emptied first, so the AI can choose only among the cards given here.
        Ally()->ClearEquipped();
        for (const std::string& card : cards)
            Ally()->EquipAbility(Card(card));
        Ally()->SetCurrentMana(mana);
    }

    static std::string ChosenCard()
    {
        const auto result = AIManager::Instance()->StartTask<AIGetAbilityTask>(New<AIActorInterest>(Ally()));
        const auto choice = result->GetClosestInterest<AIAbilityInterest>(100);
        return choice ? IdOf(choice->Ability) : "none";
    }
};

TEST_F(AISchemesTest, ScoreACardOverAllItsPossibleTargets)
{
    Foe()->Health = 100;
    Ally()->Health = 40;
    // The card may hit either enemy: 100 of 200 health is 50, 200 of 200 is 100, and the mean is
    // 75. A filter or a type that does not fit the card leaves nothing to score and gives 0.
    EXPECT_EQ(ScoreCard("chop", "ACTOR_HP"), 75);
    EXPECT_EQ(ScoreCard("chop", "ACTOR_HP", "FRIENDLY"), 0);
    EXPECT_EQ(ScoreCard("chop", "ACTOR_HP", "ALL", "HEAL"), 0);

    Card("mossmend")->SelfCastOnly = false;
    // The hero at 40 of 200 health scores 20 and the companion 100, so the mean is 60. The
    // FRIENDLY filter leaves out the hero himself, and a card for self-casting sees nobody else.
    EXPECT_EQ(ScoreCard("mossmend", "ACTOR_HP"), 60);
    EXPECT_EQ(ScoreCard("mossmend", "ACTOR_HP", "FRIENDLY"), 100);
    Card("mossmend")->SelfCastOnly = true;
    EXPECT_EQ(ScoreCard("mossmend", "ACTOR_HP"), 20);

    EXPECT_EQ(ScoreCard("chop", "ABIL_TARGET_TYPE"), 100);
    EXPECT_EQ(ScoreCard("tremor", "ABIL_TARGET_TYPE"), 0);
    EXPECT_EQ(ScoreCard("chop", "ABIL_UTILITY"), 0);
    EXPECT_EQ(ScoreCard("milestone", "ABIL_UTILITY"), 33);

    Ally()->SetCurrentMana(Ally()->GetAggregateAbilityMana() / 2);
    EXPECT_EQ(ScoreCard("chop", "ABIL_MANA_PROFICIENCY"), 50);
    // At a maximum of 1 the card's output covers all the health a target can have, and the score
    // stops at 100.
    Foe()->MaxHealth = Foe(1)->MaxHealth = 1;
    EXPECT_EQ(ScoreCard("chop", "ABIL_OUTPUT_STRENGTH"), 100);
}

TEST_F(AISchemesTest, ScoreATargetByItsStateAndTheCardsPower)
{
    const int power = GameplayUtility::GetAbilityPowerValue(Card("chop"));
    ASSERT_GT(power, 0);
    // Health is set in multiples of the card's power, so the expected scores do not depend on that
    // power. With p the power, a maximum of 4p and a health of 2p give 50 for health, 25 for p
    // against the maximum and 50 for p against the health left.
    Foe(1)->MaxHealth = 4 * power;
    Foe(1)->Health = 2 * power;
    EXPECT_EQ(ScoreTarget("chop", Foe(1), "ACTOR_HP"), 50);
    EXPECT_EQ(ScoreTarget("chop", Foe(1), "ABIL_OUTPUT_PROFICIENCY_MXHP"), 25);
    EXPECT_EQ(ScoreTarget("chop", Foe(1), "ABIL_OUTPUT_PROFICIENCY_HP"), 50);
    EXPECT_EQ(ScoreTarget("chop", Foe(1), "ACTOR_OVERKILL"), 0);
    Foe(1)->Health = 0;
    // Overkill is the power beyond the health that is left, measured against the maximum: none
    // while 2p remain, and p of 4p, or 25, at zero health.
    EXPECT_EQ(ScoreTarget("chop", Foe(1), "ACTOR_OVERKILL"), 25);

    EXPECT_EQ(ScoreTarget("milestone", Foe(), "ABIL_STUN_CHANCE"), 60);
    EXPECT_EQ(ScoreTarget("chop", Foe(), "ABIL_STUN_CHANCE"), 0);

    EXPECT_EQ(ScoreTarget("chop", Foe(), "ACTOR_HP", "ID: FRIENDLY"), 0);
    EXPECT_EQ(ScoreTarget("chop", Ally(), "ACTOR_HP", "ID: SOURCE, PlayerType: PC"), 100);
    EXPECT_EQ(ScoreTarget("chop", Foe(), "ACTOR_HP", "ID: ENEMY, PlayerType: PC"), 0);
    // The enemy that has just failed the PC filter passes it once the battle is one between
    // players.
    Battle()->Configuration()->fightType = FightType::TYPE_PVP_ASYNC;
    EXPECT_EQ(ScoreTarget("chop", Foe(), "ACTOR_HP", "ID: ENEMY, PlayerType: PC"), 100);
}

TEST_F(AISchemesTest, ATurnIsImminentByItsPlaceInTheRing)
{
    const Ptr<TurnManager> turns = Battle()->TurnManagerInstance();
    turns->Init({Ally()}, 3);
    turns->OverwriteTurnPosition(4, Foe());
    turns->OverwriteTurnPosition(5, Foe(1));

    // The score does not simply fall with distance: place 4 gives 0 and place 5 gives 100. The
    // companion, who was given no place, scores 0.
    EXPECT_EQ(ScoreTarget("chop", Foe(), "ACTOR_TURN_IMMINENT"), 0);
    EXPECT_EQ(ScoreTarget("chop", Foe(1), "ACTOR_TURN_IMMINENT"), 100);
    EXPECT_EQ(ScoreTarget("chop", Ally(1), "ACTOR_TURN_IMMINENT"), 0);
}

TEST_F(AISchemesTest, TheGamesWeightingsPlaySensibly)
{
    // On an empty meter the mossmend card cannot be used, so without this point it would not be
    // among the choices below.
    Ally()->SetCurrentSpecial(1);
    // One mana short, the only card in the hand drops out and the task has no candidate. With 4
    // mana the same card wins over both others.
    Deal({"milestone"}, 3);
    EXPECT_EQ(ChosenCard(), "none");
    Deal({"chop", "mossmend", "milestone"}, 4);
    EXPECT_EQ(ChosenCard(), "tinman_milestone");

    Deal({"chop", "mossmend"}, 2);
    EXPECT_EQ(ChosenCard(), "tinman_chop");
    // Two friends at a quarter of their health tip the choice from the attack to the mend, with
    // the same hand and mana.
    Ally()->Health = Ally(1)->Health = 50;
    EXPECT_EQ(ChosenCard(), "tinman_mossmend");

    // At 30 of 200 health this enemy must outweigh the other, who is still at 200.
    Foe()->Health = 30;
    const auto targets = AIManager::Instance()->StartTask<AIGetTargetTask>(New<AIAbilityInterest>(Card("chop")));
    EXPECT_EQ(targets->GetClosestInterest<AIActorInterest>(100)->Actor, Foe());
}

}  // namespace
