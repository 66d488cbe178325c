#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

/// A small reward that bursts out of where it stands and then flies to a target.
class FlyingItemWidget : public Component {
public:
    struct JobClosureArgs {
        bool KillWhenComplete = true;
    };

    using JobComplete = Delegate<JobClosureArgs>;
    /// Hears the arrival, and calls back when it is done with the widget. Without any, the widget just goes.
    using JobCompleteHandler = Delegate<JobComplete>;

    /// In world units: a flight that has come this near jumps onto its target.
    static constexpr float MIN_MOVE_DIST = 1;

    static void Describe(base::Type<FlyingItemWidget>& type);

    /// The flight begins where the widget stands, whatever `start` is.
    void Activate(Vec3 start, Vec3 end, const JobCompleteHandler& onTargetReached = {});
    void Activate(
        const Ref<SceneObject>& start, const Ref<SceneObject>& end, const JobCompleteHandler& onTargetReached = {});

    Ref<SceneObject> SpawnFX;
    /// The smoothing times of the flight and of the burst.
    float MoveTime = 0;
    float DelayMoveTime = 0;
    /// How far the burst reaches along x and y.
    Vec3 SpawnVel;
    bool RandomizeSpawnVelDir = true;

    Event<JobComplete> TargetReached;

private:
    void CreateSpawnFX();
    Routine Fly(Vec3 burstEnd);
    Routine MoveToTarget(float smoothTime, Vec3 target);
    void OnJobComplete(JobClosureArgs closure);
    void KillSelf() { Destroy(Object()); }

    Vec3 _end;
};
