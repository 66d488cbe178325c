#pragma once

#include "fx/core/fx_track.h"

/// Shows a template with a `ParticleSystem` on its root. With `at`, the particles wait for those times.
class FXParticleTrack : public FXTrack {
public:
    static void Describe(base::Type<FXParticleTrack>& type);

    void Reset() override;
    void Initialize() override;
    void Stop() override;
    Ptr<FXTransformInfo> FinalizeTransformInfo(Ptr<FXTransformInfo> info) override;

    /// Aims the placement at whom the move's next projectile is for.
    void SetParticleTarget(FXTransformInfo& info) const;
    bool HasLifeLeft() const;

    /// Off, the particles of a move or a projectile run on to their own end. Those of a general effect always stop.
    bool stopOnExit = true;
    FXTransform::TransformTarget targetEnum = FXTransform::TransformTarget::NONE;
    bool autoScale = false;
    float scaleOffset = 0;
    /// Stopping also removes the particles that live.
    bool clear = false;

protected:
    std::string_view MainEventId() const override { return "FXSpawnParticleEvent"; }

private:
    void Silence();
};
