#pragma once

#include "fx/core/fx_base.h"

/// A general effect: an aura, a burst, a flourish on a screen. The `FXManager` advances it.
/// To end one that loops, clear `loop` and call `Stop`; it is gone once its particles have died.
class FX : public FXBase {
public:
    static void Describe(base::Type<FX>& type);

    void SetFXState(FXState state) override;
    bool HasFinished() const override { return !HasLiveParticles(); }
    void Stop() override;
    void UpdateState(float dt) override;

    /// Shrinks what the tracks show: their scale is divided by the factor.
    void SetScale(float factor);

    float length = -1;
    bool loop = true;
    float previewTime = 0;

protected:
    void OnCreated() override { fxLength = length; }

private:
    void UpdateIdle(float dt);
    void UpdateWaiting(float dt);
};
