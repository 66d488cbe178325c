#pragma once

#include "fx/core/fx_track.h"
#include "presentation/render/material_override_mixer.h"
#include "presentation/render/material_properties.h"

/// Lays a glow or a tint over the materials of the effect's target.
class FXMaterialTrack : public FXTrack {
public:
    static void Describe(base::Type<FXMaterialTrack>& type);

    bool UsesPrefab() const override { return false; }
    void Initialize() override;
    void ClearPrefab() override;
    void UpdateTrack(float time) override;

    Ptr<MaterialProperties> propertyList = New<MaterialProperties>();
    /// The seconds in which the last override of a figure fades away.
    float fadeOutTime = 0;
    engine::Curve overrideMix = engine::Curve::Constant(0);

private:
    List<Ref<MaterialOverrideMixer>> mixerList;
};
