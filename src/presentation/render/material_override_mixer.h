#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/decoration.h"
#include "presentation/render/material_properties.h"

/// Blends the glows and tints that effects lay over its object's renderer. Its fades run on real time.
class MaterialOverrideMixer : public Component, public engine::IDecoration {
public:
    /// How long an override takes to come back once the one above it has gone.
    static constexpr float kFadeInSeconds = 1;

    static void Describe(base::Type<MaterialOverrideMixer>& type);
    /// The names from the root down, each followed by '/'.
    static std::string GetHierarchy(const Ref<SceneObject>& object) { return object->Path() + "/"; }

    /// Gives the renderer materials of its own, and takes their present values as the normal ones.
    void Init();
    /// Lets go of the materials, until the next `Init`.
    void CleanUp() { OverrideMaterials.Clear(); }
    void StartTest() { Init(); }
    void StopTest() { CleanUp(); }
    void KillSelf() { Destroy(this); }

    /// The override that was registered last is the one that shows.
    void RegisterNewOverride(const Ref<Component>& track, const Ptr<MaterialProperties>& props);
    /// The only override fades away in that many seconds; one of several goes at once.
    void UnregisterOverride(const Ref<Component>& track, const Ptr<MaterialProperties>& props, float seconds);
    /// These are ignored unless the track's override is the one that shows.
    void SetOverrideMix(const Ref<Component>& track, float mix);
    void SetNormalizedTime(const Ref<Component>& track, float time);
    void SetOverrideMixAndNormalizedTime(const Ref<Component>& track, float mix, float time);
    void SetupFadeIn();

    float OverrideMix = 0;
    /// Where the override's gradients are read.
    float NormalizedTime = 0;
    /// The one on its own object, when empty.
    Ref<engine::Renderer> ThisRenderer;

protected:
    void OnStarted() override { Init(); }
    void Tick() override { Evaluate(); }
    void OnDestroyed() override { CleanUp(); }

private:
    struct Override {
        bool operator==(const Override&) const = default;

        Ref<Component> track;
        Ptr<MaterialProperties> props;
    };

    bool IsOnTop(const Ref<Component>& track) const;
    void Evaluate();
    /// Advances the fade-in, and gives the share of the mix that it lets through.
    float StepFadeIn();
    Routine FadeToNormal(Override leaving, float seconds);

    List<Ptr<engine::Material>> OverrideMaterials;
    List<MaterialProperties> OriginalProperties;
    List<Override> OverridePropertyRegistry;
    MaterialProperties _blended;
    bool copyOriginalPropertiesNextFrame = true;
    float _fadeInElapsed = 0;
    /// 0 at first, so that the first step ends the fade-in: a first override shows at once.
    float _lastFadeInTime = 0;
};
