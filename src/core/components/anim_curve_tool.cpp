/*
 * Moves the object from a routine, one step a frame, and shares one ending between a finished trip
 * and a stopped one.
 */
#include "core/components/anim_curve_tool.h"

#include "base/type.h"

namespace QEL::Stavik {

void AnimCurveTool::Describe(base::Type<AnimCurveTool>& type)
{
    type.Base<Component>()
        .Field("Duration", &AnimCurveTool::Duration)
        .Field("Curve", &AnimCurveTool::Curve)
        .Field("TargetPos", &AnimCurveTool::TargetPos);
}

void AnimCurveTool::Animate(Vec3 startPos, Vec3 targetPos, std::function<void()> onComplete, int count)
{
    _isAnimating = true;
    // Kept in local space, although the trip sets world positions.
    _restingPosition = Object()->LocalPosition();
    _onComplete = std::move(onComplete);
    StartRoutine(Travel(startPos, targetPos, count));
}

void AnimCurveTool::StopAnimation()
{
    StopAllRoutines();
    Complete();
}

Routine AnimCurveTool::Travel(Vec3 startPos, Vec3 targetPos, int count)
{
    for (int pass = 0; pass < std::max(count, 1); ++pass) {
        float elapsed = 0;
        for (float progress = 0; progress < 1;) {
            elapsed += engine::Time::Delta();
            // A duration of 0 or less makes this 1 at once, so the pass lasts one frame at its end
            // point.
            progress = Duration > 0 ? elapsed / Duration : 1;
            Object()->SetPosition(engine::LerpUnclamped(startPos, targetPos, Curve.Evaluate(progress)));
            co_await NextFrame();
        }
    }
    Complete();
}

void AnimCurveTool::Complete()
{
    _isAnimating = false;
    Object()->SetLocalPosition(_restingPosition);
    // The callback is emptied before it runs, so it runs once at most and may itself start another
    // trip with a new callback.
    if (const std::function<void()> onComplete = std::exchange(_onComplete, {}))
        onComplete();
}

}  // namespace QEL::Stavik
