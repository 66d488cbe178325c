/*
 * Checks that splines are measured along their length, and that a loft turns a path and a cross
 * section into triangles. The second test drives one road frame by frame and reads the result from
 * the loft's vertices; there a longer share reaches the mesh only after Rebuild is set.
 */
#include "engine/render/splines/loft.h"

#include "engine/render/splines/loft_layer.h"
#include "engine/render/splines/loft_strip.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

TEST(Spline, IsMeasuredByLengthAndNotByKnots)
{
    const Spline line({{0, 0, 0}, {4, 0, 0}, {20, 0, 0}});
    // The middle knot lies at 4, yet halfway is 10 of 20. Shares outside 0 to 1 stop at the ends.
    EXPECT_NEAR(line.Length(), 20, 0.01f);
    EXPECT_NEAR(line.PointAt(0.5f).x, 10, 0.01f);
    EXPECT_EQ(line.PointAt(-1), Vec3(0));
    EXPECT_EQ(line.PointAt(2), Vec3(20, 0, 0));

    const Spline arch({{-10, 0, 0}, {0, 0, 10}, {10, 0, 0}});
    EXPECT_THAT(arch.PointAt(0.5f), IsNear({0, 0, 10}, 0.01f));
    EXPECT_THAT(arch.DirectionAt(0.5f), IsNear(Axis::Right, 0.01f));

    EXPECT_EQ(Spline().PointAt(0.5f), Vec3(0));
    EXPECT_EQ(Spline({Vec3(1)}).DirectionAt(0.5f), Vec3(0));
}

using Lofts = EngineTest;

TEST_F(Lofts, CoverTheirShareOfThePathOnceTheyAreRebuilt)
{
    const Ref<SceneObject> road = SceneObject::Create();
    const Ref<SplineShape> shape = road->AddComponent<SplineShape>();
    shape->Splines = {{{0, 0, 0}, {0, 0, 10}}};
    road->AddComponent<LoftLayer>()->Path = shape;
    const Ref<LoftStrip> strip = road->AddComponent<LoftStrip>();
    strip->Section = {{.At = {-2, 0}}, {.At = {2, 0}}};
    strip->PathLength = 0.25f;
    const Ref<Loft> loft = road->AddComponent<Loft>();
    // The largest x, y and z are taken separately, so they may come from different vertices.
    const auto farCorner = [&loft] {
        Vec3 corner;
        for (const Vertex& vertex : loft->Triangles().Vertices())
            corner = glm::max(corner, vertex.Position);
        return corner;
    };

    RunFrames(1);
    EXPECT_THAT(farCorner(), IsNear({2, 0, 2.5f}, 0.01f));

    strip->PathLength = 1;
    // The new share alone changes nothing: the mesh still ends at 2.5, a quarter of the path's 10.
    RunFrames(1);
    EXPECT_THAT(farCorner(), IsNear({2, 0, 2.5f}, 0.01f));
    loft->Rebuild = true;
    RunFrames(1);
    EXPECT_THAT(farCorner(), IsNear({2, 0, 10}, 0.01f));

    strip->PathLength = 0;
    RunFrames(1);
    EXPECT_EQ(loft->Triangles().IndexCount(), 0);
}

}  // namespace
}  // namespace engine
