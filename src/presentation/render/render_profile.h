#pragma once

#include "base/describe.h"

#include <string>

/// What the renderer may use on this device. The server sends it under these same names.
/// The texts that give a level are "Off", "Low", "Medium" or "High".
class RenderProfile : public base::Object {
public:
    static void Describe(base::Type<RenderProfile>& type);

    // The presets. Each overwrites all but `postfx_planar_reflections`.
    void Lowest();
    void Low();
    void Medium();
    void High();
    void Highest_720();
    void Highest();
    void HighestPlusShadows();

    /// The preset that suits this device, or one with that memory and that graphics device.
    void BestGuess();
    void BestGuess(int memoryMegabytes, std::string_view graphicsDevice);

    /// `screen_height` as a number; 0 when it sets no cap of its own.
    int ScreenHeight() const;

    std::string _id;

    bool character_fresnel = true;
    bool character_specular = true;
    bool character_emissive = true;
    bool character_normalmap = true;
    bool character_vertex_features = true;
    bool character_reflections = true;

    bool enviro_reflections = true;
    bool enviro_fresnel = true;
    bool enviro_specular = true;
    bool enviro_emissive = true;
    bool enviro_normalmap = true;
    bool enviro_fog = true;
    bool enviro_vertex_features = true;
    bool enviro_vertex_animation = true;
    std::string enviro_detail = "High";

    bool postfx_bloom = true;
    bool postfx_vignette = true;
    bool postfx_distortion = true;
    bool postfx_shadows = false;
    bool postfx_planar_reflections = false;

    std::string ui_shader_level = "High";
    std::string fx_trails = "High";
    bool fx_flare = true;
    std::string fx_particles = "High";

    /// The name of one of the engine's quality levels.
    std::string system_quality = "Fantastic";
    std::string screen_height = "0";

private:
    void SetEveryFeature(bool on);
};
