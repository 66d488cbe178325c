/*
 * Declares a track that holds one flare and the curves that shape it, with its showing left to
 * events.
 */
#pragma once

#include "engine/render/lens_flare.h"
#include "engine/scene/gradient.h"
#include "fx/core/fx_track.h"

/// Shows a template with a `LensFlare`, once an event has switched it on.
class FXFlareTrack : public FXTrack {
public:
    static void Describe(base::Type<FXFlareTrack>& type);

    void Reset() override;
    void Initialize() override;
    void Stop() override;
    void UpdateTrack(float time) override;

    // With both curves left at 0, a flare that is switched on has neither size nor brightness.
    engine::Curve scaleContribution = engine::Curve::Constant(0);
    engine::Curve brightnessContribution = engine::Curve::Constant(0);
    engine::Gradient tintGradient;

protected:
    void OnCreated() override;
    std::string_view MainEventId() const override { return "FXEnableFlareEvent"; }

private:
    // Set by Initialize, and empty when the instance has no LensFlare.
    Ref<engine::LensFlare> currentFlare;
};
