#pragma once

#include "engine/scene/component.h"
#include "ui/framework/windows/ui_layer.h"

namespace engine {
class Canvas;
class CanvasHitTester;
}

namespace QEL::Stavik::UI {

/// Holds the layers of the main canvas, and turns the back key into a game event.
class MainUIController : public Component {
public:
    static void Describe(base::Type<MainUIController>& type);

    /// Empty for `NONE`.
    Ref<SceneObject> LayerRoot(UILayer layer) const;
    void AddToLayer(const Ref<SceneObject>& window, UILayer layer);
    int GetWindowCount(UILayer layer) const;
    void ForceToggleLayers(bool toggle, UILayer ignoreLayer);
    void ToggleCriticalComponents(bool on);
    static bool IgnoreBackButton();

    Ref<SceneObject> ScreenLayer;
    Ref<SceneObject> OverlayLayer;
    Ref<SceneObject> PopupLayer;
    Ref<SceneObject> DialogueLayer;
    Ref<SceneObject> LoadingLayer;
    Ref<SceneObject> CriticalLayer;
    Ref<engine::Canvas> CriticalCanvas;
    Ref<engine::CanvasHitTester> CriticalRaycaster;

private:
    void Tick() override;
};

}  // namespace QEL::Stavik::UI
