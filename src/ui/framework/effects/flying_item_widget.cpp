/*
 * Moves its object in two legs, a short burst and then the flight to the target. `Activate` notes
 * the end and the handler, then starts `Fly`, which awaits `MoveToTarget` once for each leg. On
 * arrival the handlers get `OnJobComplete` to call back, and its argument decides whether the
 * object is destroyed.
 */
#include "ui/framework/effects/flying_item_widget.h"

#include "base/type.h"
#include "engine/assets/instantiate.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

void FlyingItemWidget::Describe(base::Type<FlyingItemWidget>& type)
{
    type.Base<Component>()
        .OptionalField("SpawnFX", &FlyingItemWidget::SpawnFX)
        .Field("MoveTime", &FlyingItemWidget::MoveTime)
        .Field("DelayMoveTime", &FlyingItemWidget::DelayMoveTime)
        .Field("SpawnVel", &FlyingItemWidget::SpawnVel)
        .Field("RandomizeSpawnVelDir", &FlyingItemWidget::RandomizeSpawnVelDir);
}

void FlyingItemWidget::Activate(
    const Ref<SceneObject>& start, const Ref<SceneObject>& end, const JobCompleteHandler& onTargetReached)
{
    // If either object is missing, nothing flies and the handler is not even added, so it hears no
    // arrival.
    if (start && end)
        Activate(start->Position(), end->Position(), onTargetReached);
}

void FlyingItemWidget::Activate(Vec3, Vec3 end, const JobCompleteHandler& onTargetReached)
{
    _end = end;
    if (onTargetReached)
        TargetReached.Add(onTargetReached);
    CreateSpawnFX();

    // With `SpawnVel` (100, 50, 0) and no randomizing, the burst ends 100 along x and 50 along y
    // from here. A random direction reaches at most that far, to either side. The z part is
    // dropped, which keeps the burst at its depth.
    const Vec3 direction = RandomizeSpawnVelDir ? engine::Random::InsideUnitSphere() : Vec3(1);
    StartRoutine(Fly(Object()->Position() + Vec3(Vec2(direction * SpawnVel), 0)));
}

void FlyingItemWidget::CreateSpawnFX()
{
    if (SpawnFX)
        Instantiate(SpawnFX, Object()->Position(), Quat(), Object());
}

Routine FlyingItemWidget::Fly(Vec3 burstEnd)
{
    co_await MoveToTarget(DelayMoveTime, burstEnd);
    co_await MoveToTarget(MoveTime, _end);
    if (TargetReached)
        TargetReached({this, &FlyingItemWidget::OnJobComplete});
    else
        KillSelf();
}

Routine FlyingItemWidget::MoveToTarget(float smoothTime, Vec3 target)
{
    co_await NextFrame();
    const Ref<SceneObject> item = Object();
    // Starts at zero for each leg, so the burst's speed is not carried into the flight.
    Vec3 velocity;
    // Smoothing only creeps up on its target, so the loop ends at a small distance and the last
    // step is a jump.
    while (engine::Distance(item->Position(), target) > MIN_MOVE_DIST) {
        item->SetPosition(engine::SmoothDamp(item->Position(), target, velocity, smoothTime, engine::Time::Delta()));
        co_await NextFrame();
    }
    item->SetPosition(target);
}

void FlyingItemWidget::OnJobComplete(JobClosureArgs closure)
{
    if (closure.KillWhenComplete)
        KillSelf();
}
