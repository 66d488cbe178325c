/*
 * Checks the ring of turn slots that a TurnManager builds from the actors' initiatives: who gets
 * which slot, who is passed over, and how long a shifted slot stays shifted. Build names the
 * actors by letter and starts a new ring, Play takes turns and Names reads slots, so that an order
 * can be compared as a string such as ABBA. Guest puts an outsider into a single slot, which makes
 * a shift easy to follow.
 */
#include "battle/actors/actor_controller.h"
#include "battle/flow/turn_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/expected_error.h"

namespace {

class TurnManagerTest : public EngineTest {
protected:
    /// The actors are named A, B, C and so on.
    void Build(const List<int>& initiatives)
    {
        actors.Clear();
        for (const int initiative : initiatives) {
            actors.Add(Spawn<ActorController>(std::string(1, static_cast<char>('A' + actors.Count()))));
            actors.back()->Initiative = initiative;
        }
        // At -1 no slot is current yet, so the first turn taken is slot 0. Init also replaces the
        // ring of an earlier Build, which tests that build more than once rely on.
        turns.Init(actors, -1);
    }

    /// An actor named X, whose only slot is at that position.
    Ref<ActorController> Guest(int position)
    {
        const Ref<ActorController> guest = Spawn<ActorController>("X");
        turns.OverwriteTurnPosition(position, guest);
        return guest;
    }

    /// Outside a battle a turn ends as soon as it starts.
    std::string Play(int count)
    {
        std::string names;
        for (int turn = 0; turn < count; ++turn) {
            turns.ActivateNextTurn();
            names += ActorController::PreviousTurn()->Object()->Name();
        }
        return names;
    }

    static std::string Names(const TurnManager::Turns& slots)
    {
        std::string names;
        for (const auto& slot : slots)
            names += slot->Target()->Object()->Name();
        return names;
    }

    TurnManager turns;
    List<Ref<ActorController>> actors;
};

// The order of the list counts before the size of the total: with 501 and 900 the doubled totals
// are 1002 and 1800, both over 1000, and A goes first. Actors whose initiative is zero or less get
// no slot, so an initiative of 1 can fill the ring alone.
TEST_F(TurnManagerTest, SharesTheSlotsOutByInitiative)
{
    const std::pair<List<int>, std::string> cases[] = {
        {{600, 400}, "ABAAABAABAAB"},
        {{500, 500}, "ABBAABBA"},
        // The first totals compared are doubled, and exactly 1000 is not enough.
        {{500, 501}, "B"},
        {{501, 900}, "A"},
        {{0, 1, -5}, "BBB"},
    };
    for (const auto& [initiatives, expected] : cases) {
        Build(initiatives);
        EXPECT_EQ(turns.TurnOrder().Count(), TurnManager::TURN_ORDER_LENGTH);
        EXPECT_THAT(Names(turns.TurnOrder()), testing::StartsWith(expected));
    }
}

TEST_F(TurnManagerTest, RefusesActorsWhoWouldNeverGetATurn)
{
    const ExpectedError refusal("positive initiative");
    for (const List<int>& initiatives : {List<int>{}, List<int>{0, -3}}) {
        Build(initiatives);
        turns.ActivateNextTurn();

        EXPECT_THAT(turns.TurnOrder(), testing::IsEmpty());
        EXPECT_EQ(turns.TurnIndex(), -1);
        EXPECT_FALSE(turns.FindWhereBackwards(0, [](const auto&) { return true; }));
        // With no slots there is nothing to overwrite, so the guest is not found either.
        EXPECT_EQ(turns.GetNextActorTurnIndex(Guest(0)), -1);
    }
    EXPECT_EQ(refusal.Count(), 2);
}

TEST_F(TurnManagerTest, SkipsTheDeadAndTheSleepingAndGoesRoundTheRing)
{
    Build({500, 500});
    std::string heard;
    const TurnManager::Listener listener = [&](const TurnManager::Turns& upcoming) { heard += Names(upcoming) + ";"; };
    turns.RegisterListener(listener);
    // Registered twice, the listener is still called once a turn, as the single copy in heard
    // shows.
    turns.RegisterListener(listener);

    EXPECT_EQ(Play(1), "A");
    EXPECT_EQ(heard, Names(turns.TurnOrder()) + ";");
    // The slots run A, B, B, A, A: the current slot 0 does not count as the next one, so the
    // answer is 3.
    EXPECT_EQ(turns.GetNextActorTurnIndex(actors[0]), 3);

    actors[1]->Sleep = 1;
    EXPECT_EQ(Play(2), "AA");
    EXPECT_EQ(turns.TurnIndex(), 4);
    // Asking for 100 gives one lap at most, without the sleeper's slots.
    EXPECT_EQ(Names(turns.GetUpcomingTurns(100)), std::string(30, 'A'));

    // Now nobody can act, and the index stays where it was.
    actors[0]->SetDead(true);
    turns.ActivateNextTurn();
    EXPECT_EQ(turns.TurnIndex(), 4);

    actors[1]->Sleep = 0;
    // From the last slot the search goes on at 0, which belongs to the dead A, and stops at 1,
    // which is B's.
    turns.SetIndex(59);
    EXPECT_EQ(Play(1), "B");
    EXPECT_EQ(turns.TurnIndex(), 1);
}

TEST_F(TurnManagerTest, AnExchangeLastsUntilTheTurnIsSixPastTheSlot)
{
    Build({600});
    turns.SetIndex(8);
    const Ref<ActorController> guest = Guest(12);
    // The slots themselves trade places, so they are held here; looking up 12 again after the
    // shift would give the other one.
    const auto built12 = turns.TurnOrder()[12];
    const auto built13 = turns.TurnOrder()[13];

    turns.TemporaryShift(1, guest);
    EXPECT_EQ(Play(9), "AAAAXAAAA");
    EXPECT_EQ(std::pair(built12->Index(), built13->Index()), std::pair(13, 12));
    Play(1);
    EXPECT_EQ(turns.TurnIndex(), 18);
    // Each slot is released on its own turn, counted from where it was built: 12 + 6 = 18 for the
    // first, 13 + 6 = 19 for the second.
    EXPECT_EQ(std::pair(built12->IsOverridden(), built13->IsOverridden()), std::pair(false, true));
    Play(1);
    EXPECT_FALSE(built13->IsOverridden());
}

TEST_F(TurnManagerTest, AnExchangeFarAheadIsUndoneByTheNextTurn)
{
    Build({600});
    // The slot is eight turns ahead here, against four in the test above.
    turns.SetIndex(4);
    const Ref<ActorController> guest = Guest(12);

    turns.TemporaryShift(1, guest);
    EXPECT_EQ(turns.GetNextActorTurnIndex(guest), 13);
    Play(1);
    EXPECT_EQ(turns.GetNextActorTurnIndex(guest), 12);
}

TEST_F(TurnManagerTest, ShiftingEarlierCanTakeTheCurrentSlotOrWrapAround)
{
    Build({600});
    turns.SetIndex(4);
    turns.TemporaryShift(-1, Guest(5));
    // The upcoming turns begin with the current slot, so X shows there, but its turn has gone by:
    // the next to play is slot 5, now A's.
    EXPECT_EQ(Names(turns.GetUpcomingTurns(2)), "XA");
    EXPECT_EQ(Play(1), "A");

    Build({600});
    const Ref<ActorController> sleeper = Guest(0);
    sleeper->Sleep = 1;
    turns.TemporaryShift(-1, sleeper);
    EXPECT_EQ(turns.TurnOrder().back()->Target(), sleeper);
}

}  // namespace
