/*
 * Finds the scene object behind each UI layer, puts windows under it, and turns a released back
 * key into a game event. Adding, counting and toggling all go through the same lookup from layer
 * to root. The tick runs apart from that: it first has the windows manager bring its input blocker
 * up to date, then drops the key while input is blocked, a fade runs or the UI camera is off, and
 * otherwise broadcasts the press.
 */
#include "ui/framework/windows/main_ui_controller.h"

#include "base/type.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_hit_tester.h"
#include "ui/framework/back_key/back_button_event_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace QEL::Stavik::UI {

void MainUIController::Describe(base::Type<MainUIController>& type)
{
    type.Base<Component>()
        .Field("ScreenLayer", &MainUIController::ScreenLayer)
        .Field("OverlayLayer", &MainUIController::OverlayLayer)
        .Field("PopupLayer", &MainUIController::PopupLayer)
        .Field("DialogueLayer", &MainUIController::DialogueLayer)
        .Field("LoadingLayer", &MainUIController::LoadingLayer)
        .Field("CriticalLayer", &MainUIController::CriticalLayer)
        .Field("CriticalCanvas", &MainUIController::CriticalCanvas)
        .Field("CriticalRaycaster", &MainUIController::CriticalRaycaster);
}

Ref<SceneObject> MainUIController::LayerRoot(UILayer layer) const
{
    switch (layer) {
    case UILayer::SCREEN:
        return ScreenLayer;
    case UILayer::OVERLAY:
        return OverlayLayer;
    case UILayer::POPUP:
        return PopupLayer;
    case UILayer::DIALOGUE:
        return DialogueLayer;
    case UILayer::LOADING:
        return LoadingLayer;
    case UILayer::CRITICAL:
        return CriticalLayer;
    default:
        return nullptr;
    }
}

void MainUIController::AddToLayer(const Ref<SceneObject>& window, UILayer layer)
{
    if (const Ref<SceneObject> root = LayerRoot(layer))
        window->SetParent(root, KeepPose::Local);
}

int MainUIController::GetWindowCount(UILayer layer) const
{
    const Ref<SceneObject> root = LayerRoot(layer);
    // One child of the popup layer is the dimmer, which is no window: three children there give a
    // count of 2.
    const int dimmers = layer == UILayer::POPUP ? 1 : 0;
    return root ? root->ChildCount() - dimmers : 0;
}

void MainUIController::ForceToggleLayers(bool toggle, UILayer ignoreLayer)
{
    // The loading and critical layers are not in this list and keep their state. With NONE as the
    // ignored layer, all four are switched.
    for (const UILayer layer : {UILayer::SCREEN, UILayer::OVERLAY, UILayer::POPUP, UILayer::DIALOGUE}) {
        if (layer != ignoreLayer)
            LayerRoot(layer)->SetActive(toggle);
    }
}

void MainUIController::ToggleCriticalComponents(bool on)
{
    CriticalCanvas->SetEnabled(on);
    CriticalRaycaster->SetEnabled(on);
}

bool MainUIController::IgnoreBackButton()
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    // The camera is off while a movie hides the windows.
    return windows && (windows->BlockingInput() || windows->Fading() || !windows->GetUICamera()->IsEnabled());
}

void MainUIController::Tick()
{
    // A holder that dies without letting go tells nobody, so its block is noticed and lifted here,
    // on the next tick.
    if (const Ref<WindowsManager> windows = WindowsManager::Instance())
        windows->SyncInputBlock();
    if (!Input::WasKeyReleased(platform::Key::Escape) || IgnoreBackButton())
        return;
    BackButtonEventManager::Instance();  // It must listen even if no back button has ever registered.
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::BACK_BUTTON_PRESSED);
}

}  // namespace QEL::Stavik::UI
