#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"

namespace QEL::Stavik {

/// Carries its object between two world positions along a curve, and then puts it back where it rested.
class AnimCurveTool : public Component {
public:
    static void Describe(base::Type<AnimCurveTool>& type);

    /// Makes the trip `count` times, but at least once.
    void Animate(Vec3 startPos, Vec3 targetPos, std::function<void()> onComplete = {}, int count = 1);
    /// Ends the trip at once, and completes it if it has not completed yet.
    void StopAnimation();

    bool IsAnimating() const { return _isAnimating; }

    float Duration = 1;
    engine::Curve Curve = engine::Curve::Linear(0, 0, 1, 1);
    Vec3 TargetPos;

private:
    Routine Travel(Vec3 startPos, Vec3 targetPos, int count);
    void Complete();

    bool _isAnimating = false;
    Vec3 _restingPosition;
    std::function<void()> _onComplete;
};

}  // namespace QEL::Stavik

using QEL::Stavik::AnimCurveTool;
