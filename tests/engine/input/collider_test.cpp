/*
 * Casts rays and spheres at colliders placed by hand and compares the hits with distances worked
 * out from the geometry. One test covers the shape of a scaled capsule, the other which of several
 * colliders counts.
 */
#include "engine/input/box_collider.h"
#include "engine/input/capsule_collider.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

using ColliderTest = EngineTest;

TEST_F(ColliderTest, ASphereHitsWhatARayMisses)
{
    const Ref<CapsuleCollider> capsule = Spawn<CapsuleCollider>();
    capsule->Center = {0, 1, 0};
    capsule->Object()->SetLocalPose({0, 0, 10}, {}, Vec3(2));
    EXPECT_THAT(capsule->Bounds().Max(), IsNear(Vec3(1, 4, 11)));

    // The scaled capsule has radius 1 and its upper cap is centred at height 3. A ray at 3.8 is
    // 0.8 off that centre, so it hits sqrt(1 - 0.64) = 0.6 before z 10, at 9.4. A sphere adds its
    // radius to the capsule's: at 1.2 aside, 0.3 gives sqrt(1.69 - 1.44) = 0.5, hence 9.5.
    const struct {
        Vec3 From;
        float Radius;
        std::optional<float> Distance;
    } cases[] = {
        {{0, 2, 0}, 0, 9},
        {{0, 2, 0}, 0.4f, 8.6f},
        {{0, 3.8f, 0}, 0, 9.4f},
        {{1.2f, 2, 0}, 0, {}},
        {{1.2f, 2, 0}, 0.3f, 9.5f},
        {{0, 4.5f, 0}, 0.4f, {}},
        {{0, 2, 10}, 0, {}},
        {{0, 2, 12}, 0, {}},
        {{0, 2, -100}, 0, {}},
    };
    for (const auto& [from, radius, distance] : cases) {
        const auto hit = SphereCast({from, {0, 0, 3}}, radius, 100);
        ASSERT_EQ(hit.has_value(), distance.has_value()) << testing::PrintToString(from);
        EXPECT_NEAR(hit ? hit->Distance : 0, distance.value_or(0), 0.01f);
    }
}

TEST_F(ColliderTest, TheNearestEnabledColliderOnTheLayersIsHit)
{
    const Ref<BoxCollider> far = Spawn<BoxCollider>();
    far->Object()->SetPosition({0, 0, 9});
    const Ref<BoxCollider> near = Spawn<BoxCollider>();
    near->Object()->SetLocalPose({0, 0, 5}, Euler(0, 45, 0), Vec3(1));
    near->Object()->SetLayer(3);

    // Turned by 45 degrees, the unit box points an edge at the ray, 0.707 before its centre at 5.
    EXPECT_THAT(Raycast({}, 100).value().Point, IsNear(Vec3(0, 0, 4.293f), 0.01f));
    EXPECT_EQ(Raycast({}, 100, ~(1 << 3)).value().Collider, far);
    near->SetEnabled(false);
    EXPECT_EQ(Raycast({}, 100).value().Collider, far);
}

}  // namespace
