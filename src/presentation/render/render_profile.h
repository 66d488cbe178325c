#pragma once

#include "base/describe.h"

#include <string>

/// What the renderer may use on this device.
class RenderProfile : public base::Object {
public:
    static void Describe(base::Type<RenderProfile>& type);

    std::string id;
    /// "Off", "Low", "Medium" or "High".
    std::string enviro_detail = "High";
    std::string fx_trails = "High";
    bool enviro_vertex_features = true;
    bool postfx_bloom = true;
    bool postfx_vignette = true;
    bool postfx_distortion = true;
    bool fx_flare = true;
};
