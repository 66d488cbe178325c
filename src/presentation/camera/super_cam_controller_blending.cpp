/*
 * Does the arithmetic that mixes curve values, the start pose, the next sequence and the targets.
 * Position, look point, roll and field of view share one Evaluate, and a Channel tells it which
 * curve groups to read; the two scalar values travel in the x axis. Weights are vectors
 * throughout, so each axis blends independently. BlendToTargets is a separate stage that the
 * controller applies to the position and look point that Evaluate returned.
 */
#include "presentation/camera/super_cam_controller.h"

#include "base/log.h"
#include "presentation/camera/super_cam_utility.h"

namespace {

/// The three groups of a sequence that make one of the camera's four values.
struct Channel {
    using Group = CurveGroup& (SuperCamSequence::*)();

    // The groups are pointers to member functions, so one Channel works for any sequence, current
    // or next.
    Group Value;
    Group TowardNext;
    Group TowardStart;
    std::string_view MissingSequence;
    float Fallback = 0;
};

using Sequence = SuperCamSequence;

constexpr Channel Position{&Sequence::MoveGroup, &Sequence::MoveBlendGroup, &Sequence::StartMoveBlendGroup,
    "Move Blend error! Missing currentSeq!"};
constexpr Channel LookPoint{&Sequence::LookGroup, &Sequence::LookBlendGroup, &Sequence::StartLookBlendGroup,
    "Look Blend error! Missing currentSeq!"};
constexpr Channel Roll{&Sequence::RollGroup, &Sequence::RollBlendGroup, &Sequence::StartRollBlendGroup,
    "Roll Blend error! Missing currentSeq!"};
// The only channel with a fallback of its own: without a sequence it gives 45 degrees, where the
// others give 0.
constexpr Channel FieldOfView{&Sequence::FOVGroup, &Sequence::FOVBlendGroup, &Sequence::StartFOVBlendGroup,
    "FOV Blend error! Missing currentSeq!", SuperCamController::DEFAULT_FOV};

Vec3 Sample(Sequence& sequence, Channel::Group group, float seconds)
{
    return (sequence.*group)().EvaluateToVector3(seconds / sequence.Duration(), sequence.Duration());
}

Vec3 Evaluate(
    const Channel& channel, const Ref<Sequence>& current, const Ref<Sequence>& next, Vec3 start, float seconds)
{
    if (!current) {
        base::LogError(channel.MissingSequence);
        return Vec3(channel.Fallback);
    }

    // Both sequences are sampled at the same number of seconds, each against its own duration. At
    // 3 s, a current sequence of 4 s is at 0.75 while a next one of 12 s is at 0.25.
    const Vec3 value = Sample(*current, channel.Value, seconds);
    const Vec3 towardStart = Sample(*current, channel.TowardStart, seconds);
    if (!next)
        return SuperCamController::BlendVector3(value, start, towardStart);
    return SuperCamController::BlendToTwoEndpoints(value, Sample(*next, channel.Value, seconds), start,
        Sample(*current, channel.TowardNext, seconds), towardStart);
}

Vec3 MixInProportion(Vec3 a, Vec3 b, Vec3 weightA, Vec3 weightB)
{
    Vec3 share;
    for (int axis = 0; axis < 3; ++axis) {
        const float total = weightA[axis] + weightB[axis];
        // Weights of 0.6 and 0.2 give b a share of 0.25. When both are 0, the share is 0 and the
        // axis takes a, which also avoids dividing by 0.
        share[axis] = total > 0 ? weightB[axis] / total : 0;
    }
    return SuperCamController::BlendVector3(a, b, share);
}

}  // namespace

Vec3 SuperCamController::BlendVector3(Vec3 a, Vec3 b, Vec3 t)
{
    return {base::Lerp(a.x, b.x, t.x), base::Lerp(a.y, b.y, t.y), base::Lerp(a.z, b.z, t.z)};
}

Vec3 SuperCamController::BlendToTwoEndpoints(Vec3 start, Vec3 finalA, Vec3 finalB, Vec3 blendA, Vec3 blendB)
{
    const Vec3 towardA = BlendVector3(start, finalA, blendA);
    // From 0 toward 10 with a blendA of 0.5, the first pass gives 5 and this one 2.5. The test
    // covers the whole vector: once any axis of blendB is set, every axis takes the path below,
    // where blendA is applied once.
    if (blendB == Vec3())
        return BlendVector3(start, towardA, blendA);
    // From 0, with ends 10 and 20 and both weights 0.5, the two pulls give 5 and 10, and equal
    // shares give 7.5.
    return MixInProportion(towardA, BlendVector3(start, finalB, blendB), blendA, blendB);
}

Vec3 SuperCamController::BlendToTargets(
    const Objects& playerObjs, const Objects& opponentObjs, Vec3 playerBlend, Vec3 opponentBlend, Vec3 start)
{
    const auto toward = [&](const Objects& side, Vec3 weight) {
        // An empty side stays at start, but its weight still counts in the mix. If both weights
        // are 1 and only the player side has objects, the result lies halfway between start and
        // the players.
        if (side.IsEmpty())
            return start;
        return BlendVector3(
            start, SuperCamUtility::GetContainerLocal(Container(), GetAverageWorldPosition(side)), weight);
    };
    return MixInProportion(
        toward(playerObjs, playerBlend), toward(opponentObjs, opponentBlend), playerBlend, opponentBlend);
}

Vec3 SuperCamController::GetAverageWorldPosition(const Objects& objs)
{
    Vec3 sum;
    float count = 0;
    for (const Ref<SceneObject>& object : objs) {
        // Destroyed objects are left out of both the sum and the count, so they do not drag the
        // average toward the origin.
        if (object) {
            sum += object->Position();
            ++count;
        }
    }
    return count > 0 ? sum / count : Vec3();
}

Vec3 SuperCamController::GetCurrentMove(const Ref<Sequence>& current, const Ref<Sequence>& next, Vec3 start, float t)
{
    return Evaluate(Position, current, next, start, t);
}

Vec3 SuperCamController::GetCurrentLook(const Ref<Sequence>& current, const Ref<Sequence>& next, Vec3 start, float t)
{
    return Evaluate(LookPoint, current, next, start, t);
}

float SuperCamController::GetCurrentRoll(const Ref<Sequence>& current, const Ref<Sequence>& next, float start, float t)
{
    // The scalar start goes into x, and only x is read back; y and z are padding.
    return Evaluate(Roll, current, next, {start, 0, 0}, t).x;
}

float SuperCamController::GetCurrentFOV(const Ref<Sequence>& current, const Ref<Sequence>& next, float start, float t)
{
    return Evaluate(FieldOfView, current, next, {start, 0, 0}, t).x;
}
