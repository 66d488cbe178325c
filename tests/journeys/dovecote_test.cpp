#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "tests/support/hub_test.h"
#include "ui/screens/hub/home/dovecote.h"

namespace {

class DovecoteJourney : public HubTest {};

TEST_F(DovecoteJourney, TheDoveFliesOnceTheDoorStandsOpenAndTheDoorShutsWhenItIsHome)
{
    Arrive();
    const Ref<Dovecote> cote = engine::FindComponent<Dovecote>();
    ASSERT_TRUE(cote);
    const Ref<engine::Animator> door = cote->Door;
    const Ref<engine::Animator> dove = cote->Dove;

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(RunUntil([&] { return door->IsInState("Open"); }, cote->RestSeconds + 1));
        EXPECT_TRUE(dove->IsInState("Roost"));
        ASSERT_TRUE(RunUntil([&] { return dove->IsInState("Fly"); }, 2));
        EXPECT_TRUE(door->IsInState("Ajar"));
        const float flownAt = engine::Time::Now();
        if (round == 0) {
            RunFor(1.2);
            Snapshot("dove");
        }
        ASSERT_TRUE(RunUntil([&] { return door->IsInState("Closing"); }, 6));
        EXPECT_NEAR(engine::Time::Now() - flownAt, dove->CurrentState().Length, 0.1);
        ASSERT_TRUE(RunUntil([&] { return door->IsInState("Shut"); }, 2));
        EXPECT_TRUE(dove->IsInState("Roost"));
    }
}

}  // namespace
