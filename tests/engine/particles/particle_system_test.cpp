/*
 * Runs particle systems over simulated time and checks counts and positions, without drawing
 * anything. Most expectations follow from simple sums of burst, rate and lifetime. Together the
 * tests pin down when particles are born, when a system counts as finished, and which commands
 * reach the systems of child objects.
 */
#include "engine/particles/particle_system.h"

#include "base/json_binding.h"
#include "base/type.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class ParticleSystemTest : public EngineTest {
protected:
    static Ref<ParticleSystem> Make(std::string_view yaml, const Ref<SceneObject>& parent = {})
    {
        const Ptr<ParticleSystem> system = New<ParticleSystem>();
        // The settings are read before the system joins an object, so autoPlay and prewarm are
        // already in place when it comes alive.
        base::ReadJson(base::Json::ParseYaml(yaml, "test.yaml"), *system);
        SceneObject::Create("Particles", parent)->AddComponent(system);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndPlaysUntilTheLastParticleDies)
{
    const Ref<ParticleSystem> system = Make("{delay: 0.5, duration: 1, burst: 5, rate: 10.5, life: 2}");
    RunFor(0.4);
    EXPECT_EQ(system->ParticleCount(), 0);
    RunFor(1.6);
    // At 2 s emission has run from 0.5 to 1.5: a burst of 5 and 10 whole particles from a rate of
    // 10.5. The oldest live until 2.5.
    EXPECT_EQ(system->ParticleCount(), 15);
    RunFor(1.3);
    // The last particle is born near 1.45 and dies near 3.45, between the checks at 3.3 and 3.6.
    EXPECT_TRUE(system->IsPlaying());
    RunFor(0.3);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, StopLetsTheFamilyDieOutAndClearEmptiesIt)
{
    const Ref<ParticleSystem> root = Make("{autoPlay: false}");
    const Ref<ParticleSystem> child = Make("{autoPlay: false, loop: true, prewarm: true, rate: 20}", root->Object());
    // Playing the root also starts the child, whose prewarm fills it within a frame.
    root->Play();
    RunFrames();
    EXPECT_NEAR(child->ParticleCount(), 20, 2);

    root->Stop();
    RunFor(0.5);
    EXPECT_FALSE(child->IsPlaying());
    // Nothing new is born after Stop, so half a second takes away about half.
    EXPECT_NEAR(child->ParticleCount(), 10, 2);
    EXPECT_TRUE(root->HasLifeLeft());
    root->Clear();
    EXPECT_FALSE(root->HasLifeLeft());
}

TEST_F(ParticleSystemTest, SimulateHoldsStillAndPlayGoesOnWithoutASecondBurst)
{
    const Ref<ParticleSystem> system = Make("{burst: 3, life: 5, speed: 1, direction: [0, 1, 0]}");
    system->Simulate(0.001f);
    RunFor(1);
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    RunFor(2);
    ASSERT_EQ(system->ParticleCount(), 3);
    // Two seconds of Play at speed 1 give height 2; the second spent holding still adds nothing.
    EXPECT_THAT(system->Particles()[0].Position, IsNear(Vec3(0, 2, 0)));
}

TEST_F(ParticleSystemTest, EmitStopsAtTheCapacityAndWrittenPositionsHold)
{
    const Ref<ParticleSystem> system = Make("{max: 4, world: true}");
    system->Emit(18);
    ASSERT_EQ(system->ParticleCount(), 4);
    // In world space the particle must ignore the object's later move.
    system->EditParticles()[3].Position = {1, 2, 3};
    system->Object()->SetPosition({9, 9, 9});
    RunFrames();
    EXPECT_EQ(system->Particles()[3].Position, Vec3(1, 2, 3));
}

TEST_F(ParticleSystemTest, AFastObjectLeavesAnEvenTrail)
{
    const Ref<ParticleSystem> system = Make("{loop: true, ratePerUnit: 1, world: true}");
    // The first frame fixes the place from which travel is measured. The jump of 4 units is then
    // filled with one particle per unit.
    RunFrames();
    system->Object()->SetPosition({4, 0, 0});
    RunFrames();
    EXPECT_THAT(system->Particles().Map([](const Particle& particle) { return particle.Position.x; }),
        testing::ElementsAre(1, 2, 3, 4));
}

}  // namespace
