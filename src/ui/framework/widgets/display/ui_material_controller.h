#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/decoration.h"

namespace engine {
class Graphic;
}

/// Greys, darkens and tints the pictures on and below its object, but not the texts. Changes show in the next frame.
/// It takes in what is there at its first frame; later parts need a `UIMaterialConnector`.
class UIMaterialController : public Component, public engine::IDecoration {
public:
    using Graphics = List<Ref<engine::Graphic>>;

    static void Describe(base::Type<UIMaterialController>& type);
    static bool SkipComponent(const Ref<SceneObject>& object);
    /// The pictures on and below the object, hidden ones too.
    static Graphics CollectGraphics(const Ref<SceneObject>& root);

    /// From 0 to 1, which is grey.
    float desaturation() const { return _desaturation; }
    void SetDesaturation(float desaturation) { _desaturation = desaturation; }

    void RegisterCanvasRenderers(const Graphics& graphics);
    void UnRegisterCanvasRenderers(const Graphics& graphics);
    void ForceUpdate() { _applied.reset(); }
    void UpdateMaterial();

    /// From -1, which is black, to 1, which is white.
    float brightness = 0;
    Color tint;

private:
    struct Look {
        bool operator==(const Look&) const = default;

        float Desaturation;
        float Brightness;
        Color Tint;
    };

    void OnEnabled() override { UpdateMaterial(); }
    void OnStarted() override;
    void Tick() override;

    Look WantedLook() const { return {_desaturation, brightness, tint}; }

    float _desaturation = 0;
    Graphics _canvasRenderers;
    std::optional<Look> _applied;
};
