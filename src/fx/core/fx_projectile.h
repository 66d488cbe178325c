#pragma once

#include "fx/core/fx_base.h"

/// The look of a projectile's flight, or of its impact. An `FXProjectileTest` advances it and decides when it ends.
class FXProjectile : public FXBase {
public:
    static void Describe(base::Type<FXProjectile>& type);

    void SetFXState(FXState state) override;
    bool HasFinished() const override;
    void UpdateState(float dt) override;

    void SetTarget(const Ref<SceneObject>& target, const Ref<SceneObject>& data);

    float projectileLength = -1;
    /// Of an impact: whom it struck.
    Ref<SceneObject> userData;
};
