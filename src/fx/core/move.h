#pragma once

#include "engine/animation/pose.h"
#include "fx/core/fx_base.h"
#include "fx/core/fx_hit_data.h"

/// The timeline of a card or of a reaction, as long as its clip. Its hits tell the battle when the outputs land.
/// The figure's animation control advances it.
class Move : public FXBase {
public:
    static void Describe(base::Type<Move>& type);

    void SetFXState(FXState state) override;
    bool HasFinished() const override { return !HasLiveParticles() && _projectilesInFlight <= 0; }
    /// A move that throws something does not start without targets.
    void Play() override;
    void UpdateState(float dt) override;

    void SetTargets(List<Ptr<FXHitData>> targets) { targetList = std::move(targets); }
    /// The hit that the next projectile is for; empty when all have had theirs.
    Ptr<FXHitData> CurrentProjectileHit() const;

    /// Lands the next hit of the list. One beyond its end is counted, and lands nothing.
    void FireHitEvent();
    /// Lands the hit of a projectile.
    void FireHitEvent(const Ptr<FXHitData>& hitData, int secondary);
    void ProjectileCreated() { ++_projectilesInFlight; }
    void ProjectileDestroyed() { _projectilesInFlight = std::max(_projectilesInFlight - 1, 0); }

    /// What the figure's animator plays meanwhile.
    Ptr<engine::AnimationClip> targetAnim;
    /// One for each primary hit, in their order.
    List<Ptr<FXHitData>> targetList;
    int currentHitEventIndex = 0;

private:
    void UpdatePlaying(float dt);
    void UpdateWaiting(float dt);

    int _projectilesInFlight = 0;
    /// Remembers the rest pose, which the clip's keys are relative to.
    engine::Pose _previewPose;
};
