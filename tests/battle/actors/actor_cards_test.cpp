/*
 * Checks how an actor's hand is dealt, refilled and queued, mostly on the player's lead. Stage
 * builds the lineup and deals the first hand; the fixture's helpers then deal again from a seed,
 * play a card to its end or put one in the queue. The random seed and
 * BattleManager::LoadingPrevGameData are shared static state that the deal reads, so a test sets
 * them before dealing.
 */
#include "battle/actors/ability_row.h"
#include "client/data/model/heroes/character.h"
#include "core/random_utility.h"
#include "tests/battle/actors/actor_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ActorCardsTest : public ActorTest {
protected:
    /// Deals anew and plays some cards, noting each hand with the card announced after it.
    static List<std::string> DrawsWithSeed(int seed)
    {
        // Seeding comes before the deal, which already draws from the generator. The last
        // unequipped card is cleared too, since an earlier call leaves one behind and both calls
        // must start alike.
        RandomUtility::SetSeed(seed);
        Hero()->SetLastAbilityUnequipped({});
        Hero()->InitFirstEquippedAbilities();
        List<std::string> seen;
        for (int turn = 0; turn < 6; ++turn) {
            seen.AddRange(Hand(Hero()));
            seen.Add(IdOf(Hero()->NextAbilityToEquip()));
            // Takes slot 1 because slot 0 holds the lion's fixed opening card. The slot has to be
            // emptied before the announced card moves in.
            Hero()->UnEquipAbility(Hero()->EquippedAbilities()[1]);
            Hero()->EquipNextAbility();
        }
        return seen;
    }

    /// Without its animation the card completes inside the call.
    static void Play(Ref<AbilityController> card, ActionPhases phase = ActionPhases::PLAYER_ACTIONS)
    {
        card->ActivateMoveAndAnim = false;
        Hero()->ChangePhase(phase);
        Hero()->ActivateAbility(Hero()->GetAbilityConfig(card), card);
        RunUntil([] { return !Hero()->InAction(); });
    }

    // With canActivateSameTurn false the entry waits for a later turn, and consumeTurn makes it
    // use up the actor's turn. Animation is off, so a queued card finishes without frames of
    // movement.
    static void Queue(std::string_view id, bool canActivateSameTurn = true, bool consumeTurn = false)
    {
        Hero()->GetAbility(id)->ActivateMoveAndAnim = false;
        Hero()->AddAbilityToQueue(id, true, consumeTurn, false, false, {}, canActivateSameTurn);
    }
};

TEST_F(ActorCardsTest, APlayedCardIsReplacedByTheAnnouncedOne)
{
    Stage({"lion"}, {"enemy_beetle"});
    ASSERT_EQ(Hand(Hero()).Count(), 4);
    EXPECT_EQ(Hand(Hero())[0], "lion_courageousclaw");

    for (int turn = 0; turn < 8; ++turn) {
        // Both are noted before playing, which changes the hand and the announcement. The
        // announced card then joins at the back, and the new announcement is neither in the hand
        // nor the card just played.
        const Ref<AbilityController> played = Hero()->EquippedAbilities()[1];
        const Ref<AbilityController> announced = Hero()->NextAbilityToEquip();
        Play(played);
        EXPECT_EQ(Hero()->EquippedAbilities().Count(), 4);
        EXPECT_EQ(Hero()->EquippedAbilities().back(), announced);
        EXPECT_THAT(Hero()->EquippedAbilities(), Not(Contains(played)));
        EXPECT_THAT(Hero()->EquippedAbilities(), Not(Contains(Hero()->NextAbilityToEquip())));
        EXPECT_NE(Hero()->NextAbilityToEquip(), played);
    }

    const List<std::string> hand = Hand(Hero());
    // Neither the innate ability nor a card played in the reflex phase draws a replacement, so the
    // hand stays as it was.
    Play(Hero()->GetInnateAbility());
    Play(Hero()->EquippedAbilities()[1], ActionPhases::REFLEX_ACTIONS);
    EXPECT_EQ(Hand(Hero()), hand);
}

TEST_F(ActorCardsTest, PeersDrawAlikeInWhateverOrderTheyLoadedTheCards)
{
    Stage({"lion"}, {"enemy_beetle"});
    const List<std::string> draws = DrawsWithSeed(7);
    // Peers may hold their controllers in a different order. The same seed must still give the
    // same draws, so a draw may not depend on that order. The last check, with seed 8, shows that
    // the seed matters at all.
    Hero()->AbilityControllers.Reverse();
    EXPECT_EQ(DrawsWithSeed(7), draws);
    EXPECT_NE(DrawsWithSeed(8), draws);
}

TEST_F(ActorCardsTest, AReplayDealsInOrderAndUsesUpNoDraw)
{
    Stage({"lion"}, {"enemy_beetle"});
    RandomUtility::SetSeed(7);
    // Notes the first number of seed 7 and seeds again. If dealing in a replay used even one
    // number, the final comparison would get a later one, and the draws after the replay would no
    // longer match.
    const float firstDraw = RandomUtility::Rand_Deterministic();
    RandomUtility::SetSeed(7);

    BattleManager::LoadingPrevGameData = true;
    Hero()->InitFirstEquippedAbilities();
    const List<std::string> loaded = Hero()->AbilityControllers.Map(IdOf);
    // Apart from the fixed card in slot 0, the hand follows the loaded order, and the fifth loaded
    // card is announced.
    EXPECT_THAT(Hand(Hero()), ElementsAre("lion_courageousclaw", loaded[1], loaded[2], loaded[3]));
    EXPECT_EQ(IdOf(Hero()->NextAbilityToEquip()), loaded[4]);
    EXPECT_EQ(RandomUtility::Rand_Deterministic(), firstDraw);
}

TEST_F(ActorCardsTest, SmallDecksAndEnemiesDoNotRotate)
{
    // The hidden card has no row of its own; the lineup must still be built without it.
    SetRow("characters",
        "{id: tinman, initial_abils: [tinman_pebbletoss, tinman_tremor, tinman_mossmend, tinman_milestone], "
        "hidden_abils: [no_such_card]}");
    Stage({"tinman"}, {"enemy_beetle"});
    Play(Hero()->EquippedAbilities()[1]);
    Play(Hero()->EquippedAbilities()[2]);
    // Two cards were played and none left the hand, which differs from the lion's larger deck.
    EXPECT_EQ(Hand(Hero()).Count(), 5);

    EXPECT_THAT(Hand(Foe(0)), ElementsAre("enemy_ram", "enemy_hunker"));
    EXPECT_FALSE(Foe(0)->NextAbilityToEquip());

    Hero()->SetMana(2);
    // With 2 mana, two of the cards can be paid for, so the unusable mana is the total cost less
    // theirs.
    EXPECT_EQ(Hero()->GetUnusableAbilityMana(),
        Hero()->GetAggregateAbilityMana() - RowOf(Hero()->GetAbility("tinman_pebbletoss"))->ManaCost
            - RowOf(Hero()->GetAbility("tinman_mossmend"))->ManaCost);
}

TEST_F(ActorCardsTest, AChildAbilityTakesItsParentsLevel)
{
    SetRow("abilities", "{id: lion_courageousclaw, chabl: [{k: lion_couragegain, v: '1'}]}");
    const Ptr<BattleModeData> battle = Lineup{.Player = {"lion"}}.ToModeData();
    // The level is set on the parent before the battle is built. The child has no level of its own
    // here and takes the 4 when its controller is made.
    battle->QuickStartOverrideCharacter->GetAbilityFromId("lion_courageousclaw")->Level = 4;
    SetUpBattle(battle);
    EXPECT_EQ(Hero()->GetAbility("lion_couragegain")->AbilityBase()->Level, 4);
}

TEST_F(ActorCardsTest, ARefusedActivationCompletesButASecondOneIsDropped)
{
    Stage({"tinman"}, {"enemy_beetle"});
    ActorLog log(Hero());
    // No such ability exists, so nothing starts, yet completion is still announced and whoever
    // waits for it can go on.
    Hero()->ActivateAbility(Hero()->GetAbilityConfig("nothing"), Hero()->GetAbility("nothing"));
    EXPECT_EQ(log.Take({ActorEvents::ABILITY_STARTED, ActorEvents::ABILITY_COMPLETED}), "ABILITY_COMPLETED");

    // While the actor is in action a further activation posts nothing, not even a completion, so a
    // caller must not wait for one.
    Hero()->SetInAction(true);
    Hero()->ActivateAbility(Hero()->GetAbilityConfig("tinman_chop"), Hero()->GetInnateAbility());
    EXPECT_EQ(log.Take(), "");
}

TEST_F(ActorCardsTest, AnEntryThatMustWaitHoldsUpTheQueue)
{
    Stage({"tinman"}, {"enemy_beetle"});
    StartFighting();
    Queue("tinman_chop", false, true);
    Queue("tinman_tremor");
    // The same card queued twice is held once.
    Queue("tinman_tremor");
    EXPECT_EQ(Hero()->GetQueueCount("tinman_tremor"), 1);

    int completions = 0;
    // Nothing may run this turn, so the callback comes at once. The second entry could run by
    // itself but stays behind the first, which keeps the queue in order.
    Hero()->CheckAbilityQueue([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Hero()->AbilityInQueue("tinman_chop") && Hero()->AbilityInQueue("tinman_tremor"));

    // On the next turn both entries run, ending with the second. The first uses up the turn, and
    // the mana stays at 5 because queued cards are not paid for here.
    ++Battle()->TurnCount;
    Hero()->SetMana(5);
    Hero()->CheckAbilityQueue([&] { ++completions; });
    RunUntil([&] { return completions == 2; });
    EXPECT_EQ(IdOf(Hero()->CurrentAbilityUsed()), "tinman_tremor");
    EXPECT_TRUE(Hero()->TurnConsumed());
    EXPECT_EQ(Hero()->CurrentMana(), 5);
}
