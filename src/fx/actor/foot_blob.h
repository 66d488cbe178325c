#pragma once

#include "engine/scene/component.h"

class ActorFootstepController;

/// The shadow under one foot. It follows the foot along the ground, and sounds a step whenever the foot comes down.
class FootBlob : public Component {
public:
    static void Describe(base::Type<FootBlob>& type);

    Ref<SceneObject> target;
    Vec3 globalRotation;
    /// Where it was last put.
    Vec3 pos;
    /// Of the ground, in the world.
    float height = 0.015f;
    float blobSize = 1;
    /// The foot is down when it is no further than this from the ground.
    float footstepThreshold = 0.1f;

protected:
    void OnStarted() override;
    void LateTick() override;

private:
    Ref<ActorFootstepController> ac;
    bool playedFootstep = false;
};
