/*
 * Runs a window's life from its intro to its destruction. Creation triggers the intro, and the
 * start of a full-screen window switches the 3D camera and the bars off. Both forms of Close lead
 * to one last step, directly or after the outro routine, which brings the bars back, runs the
 * stored action, unregisters the window and destroys it. The closing flag and the stored action
 * carry the state between these steps.
 */
#include "ui/framework/windows/window_controller.h"

#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/guarded.h"
#include "engine/ui/widgets/button.h"
#include "presentation/camera/super_cam_controller.h"
#include "presentation/camera/super_cam_manager.h"
#include "ui/framework/windows/i_top_bar.h"

namespace QEL::Stavik::UI {

namespace CM = ConstantsManager::CM;

void WindowController::Describe(base::Type<WindowController>& type)
{
    type.Base<Component>()
        .OptionalField("WindowAnimator", &WindowController::WindowAnimator)
        .Field("ActionButtons", &WindowController::ActionButtons)
        .Field("DimmerOpacity", &WindowController::DimmerOpacity)
        .Field("FullScreen", &WindowController::FullScreen)
        .Method("Close", static_cast<void (WindowController::*)()>(&WindowController::Close));
}

void WindowController::OnCreated()
{
    AnimateIn();
}

void WindowController::OnStarted()
{
    const Ref<SuperCamController> rig = SuperCamManager::MainCamera();
    if (!FullScreen || !rig)
        return;
    _superCamera = rig->Cam();
    if (_superCamera)
        _superCamera->SetEnabled(false);
    ITopBar::Toggle(false, false);
}

void WindowController::OnDestroyed()
{
    // The camera is set only if this window switched it off. Restoring it here also covers a
    // window that is swept without a close.
    if (const Ref<engine::Camera> camera = std::exchange(_superCamera, nullptr))
        camera->SetEnabled(true);
}

void WindowController::AnimateIn()
{
    if (WindowAnimator)
        WindowAnimator->SetTrigger(CM::TRIGGER_INTRO);
}

void WindowController::SetUpActions(const List<Action>& windowActions)
{
    for (int i = 0; i < ActionButtons.Count(); ++i) {
        Event<>& clicked = ActionButtons[i]->Clicked;
        // A second set-up must not stack handlers on the first. With three buttons and two
        // actions, the third button just closes.
        clicked.Clear();
        if (windowActions.HasIndex(i))
            clicked.Add(this, [this, action = windowActions[i]] { Close(action); });
        else
            clicked.Add(this, [this] { Close(); });
    }
}

void WindowController::Close(Action onComplete)
{
    // Stored first, because a window without an active animator finishes inside the call below.
    _onFinishedAnimateOut = std::move(onComplete);
    Close();
}

void WindowController::Close()
{
    // From here on the manager's lookups pass over the window, so its path can be opened anew
    // during the outro.
    _closing = true;
    // A hidden window cannot play its outro, and would wait for it for ever.
    if (!WindowAnimator || !WindowAnimator->IsActiveAndEnabled())
        OnFinishedAnimateOut();
    else if (!_outro.IsRunning())
        _outro = StartRoutine(AnimateOut());
}

Routine WindowController::AnimateOut()
{
    // A window that closes in its first frame has not used up this trigger, which would bring it back.
    WindowAnimator->ResetTrigger(CM::TRIGGER_INTRO);
    co_await AnimatorExtension::TriggerWithCallback(WindowAnimator, CM::TRIGGER_OUTRO);
    OnFinishedAnimateOut();
}

void WindowController::OnFinishedAnimateOut()
{
    _closing = true;
    if (FullScreen)
        ITopBar::Toggle(true, false);
    // An action that fails must not leave an invisible window, and its dimmer, over the game.
    if (const Action action = std::exchange(_onFinishedAnimateOut, nullptr))
        engine::Guarded("the action after a close", this, action);
    // The manager reads the object's name to forget its path, so this comes before the
    // destruction.
    if (_windowsManager)
        _windowsManager->OnWindowClosed(this);
    Destroy(Object());
}

}  // namespace QEL::Stavik::UI
