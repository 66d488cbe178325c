/*
 * Puts a dialogue scene on the canvas and later returns the screen to its former state. A request
 * goes from ShowDialogs through Show to the controller, with CreateScene run first when no scene
 * is up. HideDialogs starts the fade and reports completion, and the fade ends by destroying the
 * container. OnSceneDestroyed then restores what CreateScene saved and starts a dialogue that was
 * asked for during the fade.
 */
#include "progression/dialogue/dialog_manager.h"

#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/device/screen.h"
#include "presentation/camera/super_cam_controller.h"
#include "presentation/camera/super_cam_manager.h"
#include "progression/dialogue/dialog_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace Dialogs {

namespace {

const engine::ShutdownStep ForgetDialogue{[] { DialogManager::Instance() = {}; }};

}  // namespace

DialogManager& DialogManager::Instance()
{
    static DialogManager instance;
    return instance;
}

void DialogManager::ShowDialogs(const List<Ptr<DialogueData>>& dialogs, Action onComplete, bool manualClose)
{
    DialogManager& self = Instance();
    // Stored before the lines are shown, because an empty list completes at once and HideDialogs
    // takes the completion from here.
    self._onComplete = std::move(onComplete);
    // A fading scene still has its controller but is about to be destroyed, so the new lines wait
    // for OnSceneDestroyed. The lambda copies the list because the caller's reference may be gone
    // by then.
    if (self._fading)
        self._afterFade = [dialogs, manualClose] { Instance().Show(dialogs, manualClose); };
    else
        self.Show(dialogs, manualClose);
}

void DialogManager::Show(const List<Ptr<DialogueData>>& dialogs, bool manualClose)
{
    _manualClose = manualClose;
    // A scene held open by manualClose is reused. Running CreateScene again would save the already
    // changed settings as the ones to restore.
    if (!_controller)
        CreateScene();
    _controller->Show(dialogs);
}

void DialogManager::CreateScene()
{
    _sleepTimeout = platform::Screen::SleepTimeout();
    platform::Screen::SetSleepTimeout(platform::Screen::SystemSleepSetting);

    const Ref<WindowsManager> windows = WindowsManager::Instance();
    windows->ForceToggleLayers(false, UILayer::DIALOGUE);
    _canvasSortOrder = windows->CanvasSortOrder();
    windows->SetCanvasSortOrder(0);

    const Ref<SceneObject> container = UIManager::LoadPrefab("UI/DialogContainer");
    windows->AddToCanvas(container, UILayer::DIALOGUE);
    _controller = container->GetComponent<DialogController>();

    if (_controller->Background && SuperCamManager::MainCamera()) {
        _camera = SuperCamManager::MainCamera()->Cam();
        _camera->SetEnabled(false);
    }
}

void DialogManager::HideDialogs()
{
    DialogManager& self = Instance();
    // The fade starts before the completion runs, so a completion that shows another dialogue
    // finds _fading set and is queued. The exchange empties the member first, which keeps a
    // completion stored by that nested call.
    if (!self._manualClose)
        self.DestroyDialogs();
    if (const Action onComplete = std::exchange(self._onComplete, {}))
        onComplete();
}

void DialogManager::DestroyDialogs()
{
    if (!_controller || _fading)
        return;

    _fading = true;
    _controller->FadeOut([container = _controller->Object()] { Destroy(container); });
}

void DialogManager::OnSceneDestroyed()
{
    _controller = nullptr;
    _manualClose = _fading = false;
    platform::Screen::SetSleepTimeout(_sleepTimeout);
    if (const Ref<engine::Camera> camera = std::exchange(_camera, {}))
        camera->SetEnabled(true);

    // Taken out before the early return, so a queued dialogue is dropped when the game closes.
    const Action next = std::exchange(_afterFade, {});
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    if (!windows || !windows->MainCanvas() || !windows->MainCanvas()->Object()->IsActiveInHierarchy())
        return;  // The game is closing.

    // Layers and sort order go back before the queued dialogue starts, since its CreateScene reads
    // the sort order afresh.
    windows->ForceToggleLayers(true);
    windows->SetCanvasSortOrder(_canvasSortOrder);
    engine::Content::UnloadUnused();
    if (next)
        next();
}

}  // namespace Dialogs
