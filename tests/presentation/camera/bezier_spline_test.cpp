/*
 * Pins down how a spline stores its points and turns a time into a value. Keys sit at every third
 * place of Points with two tangents between neighbours, so index 3 or 6 names a key, 1 or 2 a
 * tangent. Through builds splines by adding keys, and newly built ones also serve as expected
 * results. x is the time and y the value throughout.
 */
#include "presentation/camera/splines/bezier_spline.h"

#include "base/log.h"
#include "tests/support/engine_test.h"

namespace {

using enum BezierSpline::PointMode;
using testing::ElementsAre;

BezierSpline Through(std::initializer_list<Vec2> keys)
{
    BezierSpline spline;
    for (const Vec2& key : keys)
        spline.AddKey({key, 0});
    return spline;
}

// The first flag takes the fraction as one of time. The second, left off here, would make constant
// segments blend instead of step.
float ValueAt(const BezierSpline& spline, float timeFraction)
{
    return spline.Evaluate(timeFraction, true, false).y;
}

auto At(float time, float value)
{
    return IsNear(Vec3(time, value, 0));
}

TEST(BezierSpline, WithoutASegmentItIsZeroOrItsOnlyKey)
{
    for (const float t : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(BezierSpline().Evaluate(t, true, false), Vec3());
        EXPECT_EQ(Through({{2, 7}}).Evaluate(t, true, false), Vec3(2, 7, 0));
    }
}

TEST(BezierSpline, ASegmentFollowsItsTangentsAndEndsExactlyOnItsKeys)
{
    BezierSpline spline;
    spline.Points = {{0, 0, 0}, {0.333f, 0, 0}, {0.667f, 10, 0}, {1, 10, 0}};

    EXPECT_EQ(ValueAt(spline, 0), 0);
    EXPECT_NEAR(ValueAt(spline, 0.25f), 1.5625f, 0.01f);
    EXPECT_NEAR(ValueAt(spline, 0.5f), 5, 0.01f);
    EXPECT_EQ(ValueAt(spline, 1), 10);
}

TEST(BezierSpline, EvaluationByTimeWeighsSegmentsByTheirLengthEvenWithAStaleMap)
{
    BezierSpline spline = Through({{0, 0}, {1, 1}});
    spline.Points = Through({{0, 0}, {1, 1}, {10, 10}}).Points;

    // Without time weighting the two segments share the fraction equally, so 0.5 is the middle
    // key. By time it is 5 of 10 seconds, although Points was replaced behind AddKey's back.
    EXPECT_THAT(spline.Evaluate(0.5f, false, false), At(1, 1));
    EXPECT_NEAR(ValueAt(spline, 0.5f), 5, 0.01f);
}

TEST(BezierSpline, AConstantSegmentStepsAtItsVeryEnd)
{
    BezierSpline spline = Through({{0, 2}, {1, 8}});
    spline.SetPointMode(1, Constant);

    EXPECT_EQ(ValueAt(spline, 0.999f), 2);
    EXPECT_EQ(ValueAt(spline, 1), 8);
    EXPECT_NEAR(spline.Evaluate(0.5f, false, true).y, 5, 0.01f);
}

TEST(BezierSpline, ABracketWithoutLengthGivesItsFirstTime)
{
    // The first two entries have the same second number, so interpolating between them would
    // divide by zero.
    EXPECT_EQ(BezierUtility::GetConstantTime(0.5f, {{0.2f, 1}, {0.6f, 1}, {1, 2}}), 0.2f);
    EXPECT_EQ(BezierUtility::GetConstantTime(0.5f, {{0, 0}, {1, 0}}), 0);
}

TEST(BezierSpline, TheBoundsReachUpToZero)
{
    const engine::Bounds bounds = Through({{1, -5}, {3, -2}}).SplineBounds();
    EXPECT_THAT(bounds.Min(), At(1, -5));
    // The highest key is at -2, yet the upper corner lies at 0, while the lower corner keeps the
    // keys' own -5.
    EXPECT_THAT(bounds.Max(), At(3, 0));
}

TEST(BezierSpline, KeysGoInByTimeWithAutomaticTangentsWhateverTheOrder)
{
    for (const BezierSpline& spline : {Through({{0, 0}, {2, 0}, {1, 3}}), Through({{2, 0}, {1, 3}, {0, 0}})}) {
        // Tangents stand a third of the gap away in time. The middle key is a symmetric peak, so
        // its tangents are level at 3, while the outer ones climb a third of the way, to 1.
        EXPECT_THAT(spline.Points,
            ElementsAre(At(0, 0), At(0.333f, 1), At(0.667f, 3), At(1, 3), At(1.333f, 3), At(1.667f, 1), At(2, 0)));
        EXPECT_THAT(spline.Modes, testing::Each(Auto));
    }
}

TEST(BezierSpline, AnAutomaticTangentLeansTowardTheNearerNeighbour)
{
    // Weights 0.250 and 0.750: the incoming 76.0 degrees are turned down by an eighth, to 66.5.
    const BezierSpline spline = Through({{0, 0}, {1, 1}, {4, 1}});
    const Vec3 tangent = spline.Points[4] - spline.Points[3];
    EXPECT_NEAR(tangent.y / tangent.x, 0.574f, 0.005f);
}

TEST(BezierSpline, AddingSnapsToFramesAndRefusesNegativeAndTakenTimes)
{
    List<std::string> warnings;
    const base::LogHook hook([&](const base::LogEntry& entry) { warnings.Add(entry.Message); });

    BezierSpline spline;
    spline.AddKey({-0.1f, 1, 0});
    // 0.51 seconds are 15.3 frames at 30 a second and snap to frame 15, so the next key at 0.5
    // finds its time taken.
    spline.AddKey({0.51f, 1, 0}, true);
    spline.AddKey({0.5f, 2, 0});
    EXPECT_THAT(spline.Points, ElementsAre(At(0.5f, 1)));
    EXPECT_THAT(
        warnings, ElementsAre("Cannot add keys below a time of 0!", "Cannot place a ket on top of another key!"));

    spline.AddKey({0.5f, 2, 0}, false, true);
    EXPECT_THAT(spline.Points, ElementsAre(At(0.5f, 2)));
}

TEST(BezierSpline, RemovingAKeyJoinsTheOthers)
{
    const std::pair<int, List<Vec3>> cases[] = {
        {0, Through({{1, 3}, {2, 1}}).Points},
        {3, Through({{0, 0}, {2, 1}}).Points},
        {6, Through({{0, 0}, {1, 3}}).Points},
        {4, Through({{0, 0}, {1, 3}, {2, 1}}).Points},
    };
    // Indices count points, and 4 is a tangent, so nothing goes there. Equality with newly built
    // splines also demands that the automatic tangents are worked out again.
    for (const auto& [index, expected] : cases) {
        BezierSpline spline = Through({{0, 0}, {1, 3}, {2, 1}});
        spline.RemoveKey(index);
        EXPECT_EQ(spline.Points, expected) << index;
    }

    BezierSpline lone = Through({{1, 1}});
    lone.RemoveKey(0);
    EXPECT_EQ(lone.KeyCount(), 0);
}

TEST(BezierSpline, DraggingATangentFreesAFlatKeyButMovesAloneOnABrokenOne)
{
    BezierSpline spline = Through({{0, 0}, {3, 3}, {6, 0}});
    spline.SetPointMode(3, Flat);
    spline.SetControlPoint(2, {2.5f, 2, 0});
    EXPECT_EQ(spline.Modes[3], Free);

    // The handle's slope is 1 / 0.5 = 2. It ends up one second from the key on that slope, at 3 +
    // 2, and its opposite mirrors it at 3 - 2.
    spline.SetControlPoint(4, {3.5f, 4, 0});
    EXPECT_THAT(spline.Points[2], At(2, 1));
    EXPECT_THAT(spline.Points[4], At(4, 5));

    spline.SetPointMode(3, Broken);
    EXPECT_EQ(std::tuple(spline.Modes[2], spline.Modes[3], spline.Modes[4]), std::tuple(Free, Mixed, Free));
    spline.SetControlPoint(4, {3.5f, 2, 0});
    // The broken handle has turned alone, to (4, 1). Raising the key by 10 then carries both
    // handles along, to 11.
    spline.SetControlPoint(3, {3, 13, 0});
    EXPECT_THAT(spline.Points[2], At(2, 11));
    EXPECT_THAT(spline.Points[4], At(4, 11));
}

TEST(BezierSpline, TangentsStayInsideTheirSegmentAndLinearOnesSitOnTheFarKey)
{
    BezierSpline spline = Through({{0, 0}, {3, 3}});
    spline.SetPointMode(1, Linear);
    spline.SetPointMode(2, Flat);
    // The time of -4 is held at the segment's start, and the depth of 5 is dropped.
    spline.SetControlPoint(2, {-4, 9, 5});
    EXPECT_THAT(spline.Points, ElementsAre(At(0, 0), At(3, 3), At(0, 9), At(3, 3)));

    spline.LockTangentsToMinDistance = true;
    EXPECT_THAT(spline.ClampTangentToKeyRadius(2, {8, 7, 0}), At(3, 4));
}

TEST(BezierSpline, PickingFindsKeysByTimeAreaAndDistance)
{
    const BezierSpline spline = Through({{0, 0}, {1, 3}, {2, 0}});

    EXPECT_EQ(spline.GetIndexOfKeyFromTime(2), 6);
    EXPECT_TRUE(spline.IsKeyAvailable(spline.Points[1].x));
    // The tangents at 0.667 and 1.333 lie in this box too, but the list holds keys.
    EXPECT_THAT(spline.GetPointsInBounds({{1, 3, 0}, {1, 1, 1}}), ElementsAre(3));
    EXPECT_THAT(spline.ScreenToCurvePoint({1, 0, 0}), At(1, 3));
    EXPECT_EQ(spline.ScreenToCurvePoint({2, 0, 0}), Vec3());
    EXPECT_EQ(spline.ClosestPoint({0.7f, 3, 0}, false, 1), 2);
    EXPECT_EQ(spline.ClosestPoint({0.7f, 3, 0}, true, 1), 3);
    EXPECT_EQ(spline.ClosestPoint({9, 9, 0}, false, 1), -1);
}

}  // namespace
