#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

/// Hangs the particles of the scene's "fx_p_emeralds_full" in the tree, one on each object named "GemLocator".
class ParticleTreeMeshUpdater : public Component {
public:
    /// The emeralds appear late in the frame. A subscriber's tree bears more of them from then on.
    void PopulateTree(bool subscribed);
    void ClearParticles();

    int NumLocators() const { return gemLocators.Count(); }
    int NumParticles() const;

protected:
    void OnStarted() override;
    void LateTick() override;

private:
    static constexpr int FreeEmeralds = 18;
    static constexpr int SubscriberEmeralds = 35;

    Ref<engine::ParticleSystem> ps;
    List<Ref<SceneObject>> gemLocators;
    int MaxParticles = FreeEmeralds;
    bool requestPopulateTree = false;
};
