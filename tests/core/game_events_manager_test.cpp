/*
 * Pins down whom a broadcast reaches when listeners differ in payload, leave, join or throw while
 * it runs. Hearer supplies the handlers and records what arrives, and the fixture puts three of
 * them beside the shared event manager.
 */
#include "core/game_events_manager.h"

#include "tests/support/engine_test.h"

namespace {

class Hearer : public Component {
public:
    void Hear() { ++Heard; }
    // A broadcast without a payload is recorded as 0.
    void HearPayload(const base::Value& payload) { Payloads.Add(payload.As<int>()); }
    void Fail() { throw std::runtime_error("deaf"); }

    void HearOnce()
    {
        Hear();
        GameEventsManager::Instance()->UnregisterListener("PING", this, &Hearer::HearOnce);
    }

    void Invite() { GameEventsManager::Instance()->RegisterListener("PING", this, &Hearer::Hear); }

    int Heard = 0;
    List<int> Payloads;
};

class GameEventsTest : public EngineTest {
protected:
    Ref<GameEventsManager> bus = GameEventsManager::Instance();
    Ref<Hearer> first = Spawn<Hearer>();
    Ref<Hearer> second = Spawn<Hearer>();
    Ref<Hearer> third = Spawn<Hearer>();
};

TEST_F(GameEventsTest, APlainBroadcastReachesPayloadListenersOnlyUntilTheNameHasHadAPlainOne)
{
    // Nobody listens yet, but the name must not be marked by this. The next broadcast gives
    // HearPayload its 0. Once Hear is registered, plain broadcasts go to it alone, and only once
    // despite the double registration, while the 7 goes to HearPayload. After Hear has left, the
    // last broadcast reaches no one.
    bus->BroadcastMessage("PING");
    bus->RegisterListener("PING", first, &Hearer::HearPayload);
    bus->BroadcastMessage("PING");

    bus->RegisterListener("PING", first, &Hearer::Hear);
    bus->RegisterListener("PING", first, &Hearer::Hear);
    bus->BroadcastMessage("PING");
    bus->BroadcastMessage("PING", 7);

    bus->UnregisterListener("PING", first, &Hearer::Hear);
    bus->BroadcastMessage("PING");

    EXPECT_EQ(first->Heard, 1);
    EXPECT_THAT(first->Payloads, testing::ElementsAre(0, 7));
}

TEST_F(GameEventsTest, AListenerThatLeavesMakesThatBroadcastMissTheNext)
{
    bus->RegisterListener("PING", first, &Hearer::HearOnce);
    bus->RegisterListener("PING", second, &Hearer::Hear);
    bus->RegisterListener("PING", third, &Hearer::Hear);
    bus->BroadcastMessage("PING");
    bus->BroadcastMessage("PING");

    // When first leaves, second moves into its place and the running broadcast steps past it to
    // third. The next broadcast reaches both, which gives 1, 1 and 2.
    EXPECT_EQ(std::tuple(first->Heard, second->Heard, third->Heard), std::tuple(1, 1, 2));
}

TEST_F(GameEventsTest, AListenerThatJoinsHearsTheRunningBroadcastEvenBehindADestroyedOne)
{
    bus->RegisterListener("PING", first, &Hearer::Hear);
    bus->RegisterListener("PING", second, &Hearer::Invite);
    // The dead entry stays ahead of second, and must neither stop the broadcast nor keep it from
    // reaching the handler that Invite appends.
    engine::DestroyImmediate(first);
    bus->BroadcastMessage("PING");

    EXPECT_EQ(second->Heard, 1);
}

TEST_F(GameEventsTest, AFailureEndsTheBroadcastAndReachesTheBroadcaster)
{
    bus->RegisterListener("PING", first, &Hearer::Fail);
    bus->RegisterListener("PING", second, &Hearer::Hear);

    EXPECT_THROW(bus->BroadcastMessage("PING"), std::runtime_error);
    // Listeners registered behind the failing one are not called.
    EXPECT_EQ(second->Heard, 0);
}

}  // namespace
