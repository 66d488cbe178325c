#include "battle/actors/ability_controller.h"
#include "fx/core/fx_manager.h"
#include "fx/core/fx_projectile_test.h"
#include "tests/support/battle_test.h"

namespace {

class BattleEffectsTest : public BattleTest {
protected:
    void StartAgainstThree()
    {
        StartBattle({.Waves = {{"enemy_bramblekin", "enemy_bramblekin", "enemy_bramblekin"}},
            .PlayerLevel = 20,
            .OpponentLevel = 20});
    }

    /// Plays a card of the lead, and gives for each foe that it hurts the time on the move's clock.
    List<float> TimesOfHits(const std::string& card, const std::function<void()>& onFrame = {})
    {
        const Ref<AbilityController> ability = Ally()->GetAbility(card);
        const Ptr<AbilityUseConfig> config = Ally()->GetAbilityConfig(ability);
        config->ConsumeMana = false;
        List<int> health{Foe(0)->Health, Foe(1)->Health, Foe(2)->Health};
        Ally()->ActivateAbility(config, ability);

        List<float> times;
        RunUntil([&] {
            const Ref<SceneObject> move = SceneObject::Find(ability->MoveId);
            for (int foe = 0; foe < health.Count(); ++foe) {
                if (std::exchange(health[foe], Foe(foe)->Health) > Foe(foe)->Health)
                    times.Add(move ? move->GetComponent<Move>()->CurrentTime() : -1);
            }
            if (onFrame)
                onFrame();
            return !ability->AbilityActive && !ability->MovingActor;
        });
        return times;
    }
};

class BattlePaceTest : public BattleEffectsTest, public testing::WithParamInterface<std::tuple<float, int>> {};

TEST_P(BattlePaceTest, ABlowAThrowAndAnAreaCardLandOnTheirEvents)
{
    const auto [speed, frameRate] = GetParam();
    const struct {
        std::string Card;
        /// When the event is due, and for the throw the flight is over.
        List<float> Due;
    } cases[] = {
        {"tinman_chop", {0.42f}},
        {"tinman_pebbletoss", {0.4f + 0.2f}},
        {"tinman_tremor", {0.98f, 0.98f, 0.98f}},
    };
    for (const auto& [card, due] : cases) {
        SCOPED_TRACE(card);
        StartAgainstThree();
        engine::Time::SetTargetFrameRate(frameRate);
        Battle()->SetBattleTimeScale(speed);
        const List<float> times = TimesOfHits(card);

        // A track sees the clock a step late, and so does a projectile; each also rounds up to a whole step.
        const float latest = 4 * speed / static_cast<float>(frameRate) + 0.1f;
        ASSERT_EQ(times.Count(), due.Count());
        for (int hit = 0; hit < due.Count(); ++hit)
            EXPECT_THAT(times[hit], testing::AllOf(testing::Ge(due[hit]), testing::Le(due[hit] + latest)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paces, BattlePaceTest, testing::Combine(testing::Values(1.0f, 2.0f, 3.0f), testing::Values(15, 30, 60)));

TEST_F(BattleEffectsTest, TheLeadRunsUpStrikesAndReturns)
{
    LoadArena();
    for (const std::string card : {"tinman_chop", "tinman_pebbletoss", "tinman_tremor"}) {
        StartAgainstThree();
        const Vec3 home = Ally()->Object()->Position();
        float farthest = 0;
        int frame = 0;
        TimesOfHits(card, [&] {
            farthest = std::max(farthest, engine::Distance(home, Ally()->Object()->Position()));
            if (++frame % 4 == 0)
                Snapshot(fmt::format("{}_{:02}", card, frame));
        });
        EXPECT_EQ(farthest > 2, card == "tinman_chop");
        EXPECT_THAT(Ally()->Object()->Position(), IsNear(home, 0.1f)) << card;
    }
}

TEST_F(BattleEffectsTest, AStatusShowsForAsLongAsItLastsAndNoEffectOutlivesItsBattle)
{
    StartAgainstThree();
    Use(Ally(), "tinman_drystonewall");
    EXPECT_TRUE(SceneObject::Find("ec_shield_default"));
    ASSERT_TRUE(PlayOut());

    Battle()->CleanBattleManager();
    RunFor(3);
    for (const Ref<FXBase>& effect : engine::FindComponents<FXBase>(IncludeInactive))
        ADD_FAILURE() << effect->Object()->Name() << " is left";
    EXPECT_FALSE(engine::FindComponent<FXTransform>(IncludeInactive));
    EXPECT_FALSE(engine::FindComponent<FXProjectileTest>(IncludeInactive));
}

}  // namespace
