#pragma once

#include "engine/scene/component.h"
#include "presentation/render/material_properties.h"

class FXMaterialTrack;

/// Blends the glows and tints that effects lay over its object's renderer.
class MaterialOverrideMixer : public Component {
public:
    /// The override that was registered last is the one that shows.
    void RegisterNewOverride(const Ref<FXMaterialTrack>& track, const Ptr<MaterialProperties>& props);
    void UnregisterOverride(const Ref<FXMaterialTrack>& track, const Ptr<MaterialProperties>& props, float seconds);
    void SetOverrideMixAndNormalizedTime(const Ref<FXMaterialTrack>& track, float mix, float time);
};
