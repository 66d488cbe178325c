/*
 * Runs small effect helpers on objects built from YAML: shifts, particle groups, particle pulling,
 * a particle library, the detail setting and a simple projectile. Make registers the text as
 * content and instantiates it, after which the tests call the component or send it messages by
 * name. Most checks bracket a moment worked out from durations and lifetimes in the YAML, so those
 * numbers and the run times belong together.
 */
#include "app/setup.h"
#include "base/keep.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "fx/util/particle_control.h"
#include "fx/util/particle_lerp.h"
#include "fx/util/particle_library.h"
#include "fx/util/proto_projectile.h"
#include "presentation/render/render_manager.h"
#include "tests/support/effect_test.h"

namespace {

class EffectUtilityTest : public EffectTest {
protected:
    // The detail level is static and outlives the fixture, so it is put back for the tests that
    // follow.
    ~EffectUtilityTest() override
    {
        RenderManager::particleDetail = RenderManager::ParticleDetail::PARTICLEDETAIL_IGNORE;
    }

    Ref<SceneObject> Make(std::string yaml)
    {
        // The counter gives each object of a test its own content id, so later text doesn't meet
        // an earlier entry.
        const std::string id = fmt::format("utility{}.yaml", ++_count);
        engine::ContentIndex::Add(id, std::move(yaml));
        return Instantiate(id);
    }

private:
    int _count = 0;
};

// At 1.25 seconds the second trip is a quarter done: a loop is near 2.5, and a shift on its way
// back is near 7.5. The expected 2 and 8 take these in with their tolerance of 0.5. By 3.25 a
// single trip there and back is over and the object destroyed, while loops go on in spite of
// DestroyAtLifetimeEnd.
TEST_F(EffectUtilityTest, AShiftRunsOnceOrThereAndBackOrForEver)
{
    const struct {
        std::string_view Flags;
        float AfterOneAndAQuarter;
        bool Survives;
    } cases[] = {
        {"", 10, true},
        {"PingPong: true, DestroyAtLifetimeEnd: true", 8, false},
        {"Loop: true, DestroyAtLifetimeEnd: true", 2, true},
        {"Loop: true, PingPong: true, DestroyAtLifetimeEnd: true", 8, true},
    };
    for (const auto& [flags, way, survives] : cases) {
        // The index 0 is used twice so that both components get the same flags.
        const Ref<SceneObject> object
            = Make(fmt::format("ShiftPosition: {{PlayOnStart: true, Delta: [10, 0, 0], {0}}}\nShiftScale: "
                               "{{PlayOnStart: true, From: 0, To: 10, {0}}}",
                flags));
        RunFor(1.25);
        EXPECT_NEAR(object->Position().x, way, 0.5) << flags;
        EXPECT_NEAR(object->LocalScale().y, way, 0.5) << flags;
        RunFor(2);
        EXPECT_EQ(static_cast<bool>(object), survives) << flags;
    }
}

// The child emits for 2 seconds and its particles live 1.5, so the last may die at 3.5. The checks
// at 3.4 and 3.6 stand on either side of that. A group that loops has no such moment and stays
// active.
TEST_F(EffectUtilityTest, AGroupOfParticlesHidesItselfWhenTheLastMayHaveDied)
{
    const Ref<SceneObject> group = Make(
        "{ParticleControl: {}, ParticleSystem: {}, children: {Slow: {ParticleSystem: {duration: 2, life: 1.5}}}}");
    const Ref<SceneObject> loop = Make("{ParticleControl: {}, ParticleSystem: {loop: true}}");
    for (const Ref<SceneObject>& object : {group, loop}) {
        object->SendMessage("Init");
        object->SendMessage("Activate");
    }
    RunFor(3.4);
    EXPECT_TRUE(group->IsActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(group->IsActiveSelf());
    EXPECT_TRUE(loop->GetComponent<ParticleControl>()->Active());

    // Bound to a button, it is set up again while hidden, and still plays its own system.
    const Ref<SceneObject> burst
        = Make("{ParticleControl: {}, ParticleSystem: {burst: 5, duration: 0.1, autoPlay: false, life: 0.5}}");
    // The second round calls Init on an object that the first round has hidden. With autoPlay off,
    // the five particles must come from Activate.
    for (int press = 0; press < 2; ++press) {
        burst->GetComponent<ParticleControl>()->Init();
        burst->GetComponent<ParticleControl>()->Activate();
        RunFrames(2);
        EXPECT_EQ(burst->GetComponent<ParticleSystem>()->ParticleCount(), 5) << "press " << press;
        RunFor(0.7);
        EXPECT_FALSE(burst->IsActiveSelf());
    }
}

TEST_F(EffectUtilityTest, ParticlesArePulledToAPoint)
{
    const Ref<SceneObject> object = Make("{ParticleLerp: {}, ParticleSystem: {burst: 3, radius: 2, life: 2}}");
    // The burst has to exist before there is anything to pull.
    RunFrames();
    bool done = false;
    object->GetComponent<ParticleLerp>()->LerpTo({9, 0, 0}, [&] { done = true; });
    RunFor(1.2);
    EXPECT_THAT(object->GetComponent<ParticleSystem>()->Particles()[2].Position, IsNear(Vec3(9, 0, 0)));
    // The particles have arrived, but the callback comes later, within the next second.
    EXPECT_FALSE(done);
    RunFor(1);
    EXPECT_TRUE(done);
}

TEST_F(EffectUtilityTest, ALibraryPlaysTheParticleOfThatNameAndClearsItAway)
{
    const Ref<SceneObject> host = Make(R"(
ParticleLibrary: {ParticleList: [Sparks, Glow, Rain]}
children:
  Parts:
    active: false
    children:
      Sparks: {ParticleSystem: {burst: 6, duration: 0.1, life: 0.5}}
      Glow: {ParticleSystem: {burst: 2, duration: 0.1, life: 1.5}}
      Rain: {ParticleSystem: {loop: true}}
)");
    const Ref<ParticleLibrary> library = host->GetComponent<ParticleLibrary>();
    EXPECT_EQ(library->GetParticle("Glow")->Name(), "Glow");
    // Names are compared with regard to case, and no match gives null.
    EXPECT_FALSE(library->GetParticle("glow"));
    const auto playing = [&host] {
        return host->Children()
            .FindAll([](const auto& child) { return child->Name() != "Parts"; })
            .Map([](const auto& child) {
                // The keyword `template` is needed because the type of `child` depends on the
                // lambda's parameter.
                return fmt::format(
                    "{} {}", child->Name(), child->template GetComponent<ParticleSystem>()->ParticleCount());
            });
    };

    // As a clip's events ask for them.
    host->SendMessage("SpawnParticle", std::string("Sparks"));
    host->SendMessage("SpawnParticle", std::string("Glow"));
    host->SendMessage("SpawnParticle", std::string("Sparks"));
    // No such particle is in the library, so the request adds nothing.
    host->SendMessage("SpawnParticle", std::string("Smoke"));
    host->SendMessage("SpawnParticle", std::string("Rain"));  // It would never end.
    RunFrames(2);
    EXPECT_THAT(playing(), testing::ElementsAre("Sparks(Clone) 6", "Glow(Clone) 2", "Sparks(Clone) 6"));
    // Sparks are done after 0.1 + 0.5 = 0.6 seconds, and Glow after 1.6, which the next second
    // covers.
    RunFor(0.7);
    EXPECT_THAT(playing(), testing::ElementsAre("Glow(Clone) 2")) << "Each copy goes once its particles have died.";
    RunFor(1);
    EXPECT_THAT(playing(), testing::IsEmpty());
    EXPECT_EQ(library->ParticleList.Count(), 3) << "The templates themselves stay.";
}

TEST_F(EffectUtilityTest, TheParticleDetailRemovesWhatItRulesOut)
{
    using enum RenderManager::ParticleDetail;
    for (const auto detail : {PARTICLEDETAIL_IGNORE, PARTICLEDETAIL_MEDIUM, PARTICLEDETAIL_LOW}) {
        RenderManager::particleDetail = detail;
        const Ref<SceneObject> object = Make("{ParticleSystem: {}, ParticleModifier: {low: false}}");
        RunFrames(2);
        // `low: false` costs the object its particle system at the low level alone; the other two
        // levels leave it in place.
        EXPECT_EQ(!object->GetComponent<ParticleSystem>(), detail == PARTICLEDETAIL_LOW);
    }
}

TEST_F(EffectUtilityTest, ThePlainProjectileArrivesOnceAndThenRemovesItself)
{
    const Ref<ProtoProjectile> projectile
        = Make("{ProtoProjectile: {DeathTime: 0.5}, children: {StartFX: {}, IdleFX: {}, DeathFX: {active: false}}}")
              ->GetComponent<ProtoProjectile>();
    int arrivals = 0;
    projectile->Init({}, {0, 0, 4}, 1, Keep(Heard.Get(), [&] { ++arrivals; }));
    // A second Init during the flight is ignored: the target stays at z 4, and the end position
    // below would show otherwise.
    projectile->Init({}, {9, 9, 9}, 1);
    RunFor(0.5);
    // Half of the one second flight to z 4.
    EXPECT_NEAR(projectile->Object()->Position().z, 2, 0.2);
    RunFor(0.8);
    EXPECT_THAT(projectile->Object()->Position(), IsNear(Vec3(0, 0, 4)));
    EXPECT_TRUE(projectile->DeathFX->IsActiveSelf());
    // It arrived at 1 and stays for its DeathTime of 0.5, so it is still there at 1.3 and gone by
    // 1.7.
    RunFor(0.4);
    EXPECT_FALSE(projectile);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
