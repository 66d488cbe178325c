/*
 * Builds graphics profiles on the device, as named presets or as a guess from memory and graphics
 * chip. Most presets start from another one and then change single fields, so a change to `Lowest`
 * or `Highest` reaches those built on it. `SetEveryFeature` lies beneath them all and gives the
 * common starting point. `Describe` ties the fields to the names used for them outside the
 * program.
 */
#include "presentation/render/render_profile.h"

#include "base/numbers.h"
#include "base/text.h"
#include "base/type.h"
#include "platform/device/system_info.h"

namespace {

// Both limits are in megabytes and inclusive: 512 still counts as tiny and 1024 as small.
constexpr int TinyMemory = 512;
constexpr int SmallMemory = 1024;

/// These chips are fast although their devices have little memory.
bool IsFastAppleChip(std::string_view name)
{
    constexpr std::string_view Digits = "0123456789";
    constexpr int FirstFast = 8;
    constexpr int LastFast = 99;

    const size_t start = name.find_first_of(Digits);
    if (!base::Contains(name, "Apple") || start == name.npos)
        return false;
    // Takes the first run of digits, so "Apple A10X GPU" gives 10 and passes, while "Apple A7 GPU"
    // gives 7 and does not. If the digits end the name, the oversized count is cut off by
    // `substr`. A number that cannot be parsed becomes 0, which is below the range.
    const int generation
        = base::ParseInt(name.substr(start, name.find_first_not_of(Digits, start) - start)).value_or(0);
    return generation >= FirstFast && generation <= LastFast;
}

}  // namespace

void RenderProfile::Describe(base::Type<RenderProfile>& type)
{
    // The texts are the names the server uses, so renaming a member must leave its text as it is.
    type.Field("_id", &RenderProfile::_id)
        .Field("character_fresnel", &RenderProfile::character_fresnel)
        .Field("character_specular", &RenderProfile::character_specular)
        .Field("character_emissive", &RenderProfile::character_emissive)
        .Field("character_normalmap", &RenderProfile::character_normalmap)
        .Field("character_vertex_features", &RenderProfile::character_vertex_features)
        .Field("character_reflections", &RenderProfile::character_reflections)
        .Field("enviro_reflections", &RenderProfile::enviro_reflections)
        .Field("enviro_fresnel", &RenderProfile::enviro_fresnel)
        .Field("enviro_specular", &RenderProfile::enviro_specular)
        .Field("enviro_emissive", &RenderProfile::enviro_emissive)
        .Field("enviro_normalmap", &RenderProfile::enviro_normalmap)
        .Field("enviro_fog", &RenderProfile::enviro_fog)
        .Field("enviro_vertex_features", &RenderProfile::enviro_vertex_features)
        .Field("enviro_vertex_animation", &RenderProfile::enviro_vertex_animation)
        .Field("enviro_detail", &RenderProfile::enviro_detail)
        .Field("postfx_bloom", &RenderProfile::postfx_bloom)
        .Field("postfx_vignette", &RenderProfile::postfx_vignette)
        .Field("postfx_distortion", &RenderProfile::postfx_distortion)
        .Field("postfx_shadows", &RenderProfile::postfx_shadows)
        .Field("postfx_planar_reflections", &RenderProfile::postfx_planar_reflections)
        .Field("ui_shader_level", &RenderProfile::ui_shader_level)
        .Field("fx_trails", &RenderProfile::fx_trails)
        .Field("fx_flare", &RenderProfile::fx_flare)
        .Field("fx_particles", &RenderProfile::fx_particles)
        .Field("system_quality", &RenderProfile::system_quality)
        .Field("screen_height", &RenderProfile::screen_height);
}

// Leaves `_id`, `system_quality` and `screen_height` to the caller. Shadows go off even when `on`
// is true, so a preset that wants them must set them afterwards.
void RenderProfile::SetEveryFeature(bool on)
{
    character_fresnel = character_specular = character_emissive = character_normalmap = on;
    character_vertex_features = character_reflections = on;
    enviro_reflections = enviro_fresnel = enviro_specular = enviro_emissive = enviro_normalmap = on;
    enviro_fog = enviro_vertex_features = enviro_vertex_animation = on;
    postfx_bloom = postfx_vignette = postfx_distortion = fx_flare = on;
    enviro_detail = ui_shader_level = fx_trails = fx_particles = on ? "High" : "Low";
    postfx_shadows = false;
}

void RenderProfile::Lowest()
{
    SetEveryFeature(false);
    system_quality = "Fastest";
    screen_height = "720";
    _id = "Lowest (Local)";
}

void RenderProfile::Low()
{
    // The base preset must come first, since it overwrites the fields set below, `_id` among them.
    // The 720-line cap is kept from it.
    Lowest();
    character_vertex_features = enviro_vertex_features = enviro_fog = postfx_vignette = true;
    fx_trails = fx_particles = "Medium";
    system_quality = "Fast";
    _id = "Low (Local)";
}

// Unlike the level below it, this has no fog and the fewest particles.
void RenderProfile::Medium()
{
    // Built on `Lowest` and not on `Low`, so what is not named here stays off or "Low", such as
    // reflections and the environment's shader features.
    Lowest();
    character_fresnel = character_specular = character_emissive = character_normalmap = true;
    character_vertex_features = enviro_vertex_features = postfx_bloom = postfx_vignette = true;
    enviro_detail = ui_shader_level = fx_trails = "Medium";
    system_quality = "Good";
    _id = "Medium (Local)";
}

void RenderProfile::High()
{
    // Brings the 720-line cap along with all features but shadows; the lines below then take some
    // away.
    Highest_720();
    enviro_reflections = enviro_fresnel = false;
    enviro_detail = "Medium";
    system_quality = "Beautiful";
    _id = "High (Local)";
}

void RenderProfile::Highest_720()
{
    Highest();
    screen_height = "720";
    _id = "Highest @720p (Local)";
}

void RenderProfile::Highest()
{
    SetEveryFeature(true);
    system_quality = "Fantastic";
    // Zero means no cap of its own, yet `RenderManager` then applies `kMaxVerticalLines`, so this
    // is not the screen's full height on larger displays.
    screen_height = "0";
    _id = "Highest (Local)";
}

// The only preset with shadows. `BestGuess` does not choose it.
void RenderProfile::HighestPlusShadows()
{
    Highest();
    postfx_shadows = true;
    _id = "Highest plus Shadows (Local)";
}

void RenderProfile::BestGuess()
{
    BestGuess(platform::SystemInfo::MemoryMegabytes(), platform::SystemInfo::GraphicsDeviceName());
}

void RenderProfile::BestGuess(int memoryMegabytes, std::string_view graphicsDevice)
{
    // Tiny memory is tested first, so even a fast chip gets `Lowest` at 512. At 1024 a fast chip
    // gets `Highest` and another one `Medium`; at 1025 the chip no longer matters.
    if (memoryMegabytes <= TinyMemory)
        Lowest();
    else if (memoryMegabytes > SmallMemory || IsFastAppleChip(graphicsDevice))
        Highest();
    else
        Medium();
}

int RenderProfile::ScreenHeight() const
{
    // A text that is not a number counts as 0, the same as no cap.
    return base::ParseInt(screen_height).value_or(0);
}
