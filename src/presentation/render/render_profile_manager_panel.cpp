/*
 * Draws a RenderProfile as groups of debug buttons and edits it in place as they are pressed. One
 * Panel lives for one draw: it lays out the groups, colours each button by the value it shows, and
 * gathers presses into a single changed flag. The buttons for anti-aliasing and blit shadows work
 * on engine-wide settings instead of the profile. Only after both halves of the panel are drawn is
 * the flag read, and a press then sends the whole profile to the shaders, the cameras and the
 * scene.
 */
#include "base/text.h"
#include "engine/render/quality.h"
#include "presentation/render/render_globals.h"
#include "presentation/render/render_manager.h"
#include "presentation/render/render_profile_manager.h"

#include <fmt/core.h>

namespace {

/// Draws the panel's buttons, and remembers whether any was pressed.
class Panel {
public:
    Panel(bool inRows, DebugGui::Look look)
        : _inRows(inRows)
        , _look(std::move(look))
    {
    }

    bool WasChanged() const { return _changed; }

    // The buttons are drawn in either layout; only the row around them depends on `_inRows`, which
    // is fixed for the panel's life, so a begun row is also ended.
    void Group(const std::function<void()>& drawButtons) const
    {
        if (_inRows)
            DebugGui::BeginRow();
        drawButtons();
        if (_inRows)
            DebugGui::End();
    }

    void Toggle(std::string_view name, bool& value)
    {
        // Text and colour are made from the value before the press, so a flipped value first shows
        // at the next draw.
        if (Button(fmt::format("{}{}", name, value ? " ON" : " OFF"), value ? Color::Green : Color::Red))
            value = !value;
    }

    void Level(std::string_view name, std::string& value)
    {
        static const List<std::pair<std::string, Color>> Levels{
            {"Off", Color::Gray}, {"Low", Color::Red}, {"Medium", Color::Yellow}, {"High", Color::Green}};

        // The case of the stored text doesn't matter: "medium" is found at index 2, and a press
        // writes "High". From "High", (3 + 1) % 4 = 0 leads back to "Off". A value outside the
        // list gets no button and stays as it is.
        const int index
            = Levels.FindIndex([&](const auto& level) { return base::EqualsIgnoreCase(level.first, value); });
        if (index >= 0 && Button(fmt::format("{}:{}", name, value), Levels[index].second))
            value = Levels[(index + 1) % Levels.Count()].first;
    }

    void AntiAliasing()
    {
        struct Step {
            int samples;
            std::string_view text;
            Color color;
        };
        static const List<Step> Steps{{0, "Off", Color::Gray}, {2, "2x", Color::Yellow}, {4, "4x", Color::Green}};

        // The step is looked up afresh from the engine at each draw. At 4 samples the index is 2,
        // and a press sets (2 + 1) % 3 = 0, which is no samples. A count that isn't listed, such
        // as 8, shows no button.
        const int index
            = Steps.FindIndex([](const Step& step) { return step.samples == engine::Quality::AntiAliasing(); });
        if (index >= 0 && Button(fmt::format("FSAA:{}", Steps[index].text), Steps[index].color))
            engine::Quality::SetAntiAliasing(Steps[(index + 1) % Steps.Count()].samples);
    }

    void BlitShadowsOnly()
    {
        // The flag is copied out, offered to `Toggle` and written back, whether or not it was
        // pressed. Without a RenderGlobals instance the button reads OFF.
        const Ref<RenderGlobals> globals = RenderGlobals::Instance();
        bool isOn = globals && globals->BlitShadowsOnly();
        Toggle("Blit Shadows Only", isOn);
        if (globals)
            globals->SetBlitShadowsOnly(isOn);
    }

private:
    bool Button(const std::string& text, Color color)
    {
        _look.Color = color;
        const bool pressed = DebugGui::Button(text, _look);
        // Once set, the flag stays set, so buttons drawn after the pressed one can't clear it.
        _changed = _changed || pressed;
        return pressed;
    }

    bool _inRows;
    DebugGui::Look _look;
    bool _changed = false;
};

void DrawShading(Panel& panel, RenderProfile& profile)
{
    panel.Group([&] {
        panel.Toggle("character_fresnel", profile.character_fresnel);
        panel.Toggle("character_specular", profile.character_specular);
        panel.Toggle("character_emissive", profile.character_emissive);
    });
    panel.Group([&] {
        panel.Toggle("character_reflections", profile.character_reflections);
        panel.Toggle("character_normalmap", profile.character_normalmap);
        panel.Toggle("character_vertex_features", profile.character_vertex_features);
    });
    panel.Group([&] {
        panel.Toggle("enviro_fresnel", profile.enviro_fresnel);
        panel.Toggle("enviro_specular", profile.enviro_specular);
        panel.Toggle("enviro_emissive", profile.enviro_emissive);
    });
    panel.Group([&] {
        panel.Toggle("enviro_reflections", profile.enviro_reflections);
        panel.Toggle("enviro_normalmap", profile.enviro_normalmap);
        panel.Toggle("enviro_vertex_features", profile.enviro_vertex_features);
    });
    panel.Group([&] {
        panel.Toggle("enviro_vertex_animation", profile.enviro_vertex_animation);
        panel.Toggle("enviro_fog", profile.enviro_fog);
        panel.Level("enviro_detail", profile.enviro_detail);
    });
}

void DrawEffects(Panel& panel, RenderProfile& profile)
{
    panel.Group([&] {
        panel.Toggle("postfx_bloom", profile.postfx_bloom);
        panel.Toggle("postfx_vignette", profile.postfx_vignette);
        panel.Toggle("postfx_distortion", profile.postfx_distortion);
        panel.Toggle("postfx_shadows", profile.postfx_shadows);
    });
    panel.Group([&] {
        panel.Toggle("postfx_planar_reflections", profile.postfx_planar_reflections);
        panel.AntiAliasing();
        panel.BlitShadowsOnly();
    });
    panel.Group([&] {
        panel.Level("ui_shader_level", profile.ui_shader_level);
        panel.Toggle("fx_flare", profile.fx_flare);
        panel.Level("fx_particles", profile.fx_particles);
        panel.Level("fx_trails", profile.fx_trails);
    });
}

}  // namespace

void RenderProfileManager::DrawRenderProfile(const Ptr<RenderProfile>& profile)
{
    DrawRenderProfile(profile, false, {});
}

void RenderProfileManager::DrawRenderProfile(const Ptr<RenderProfile>& profile, const DebugGui::Look& options)
{
    DrawRenderProfile(profile, true, options);
}

void RenderProfileManager::DrawRenderProfile(
    const Ptr<RenderProfile>& profile, bool horizontalGrouping, const DebugGui::Look& options)
{
    Panel panel(horizontalGrouping, options);
    DrawShading(panel, *profile);
    DrawEffects(panel, *profile);
    // A draw without a press stops here, so an open panel doesn't set up shaders, cameras and
    // scene again each time it is drawn.
    if (!panel.WasChanged())
        return;
    RenderManager::SetupShadersFromRenderProfile(*profile);
    RenderManager::SetupAnyCameraFromRenderProfile(*profile, false);
    RenderManager::SetupSceneFromRenderProfile(*profile);
}
