/*
 * Prepares the camera and the canvas of the book's scene, then hands over to the HUD's controller,
 * which can place its pages through `SetUpLayout`. `Init` has to succeed first, because it finds
 * the canvas that the pages are attached to.
 */
#include "app/modes/book_mode_controller.h"

#include "base/log.h"
#include "engine/ui/canvas.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/camera/super_cam_utility.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/spellbook/book_hud_base_controller.h"

bool BookModeController::Init(
    const Ref<BookHudBaseController>& controller, const Ptr<BookModeConfig>& config, std::function<void()> onReady)
{
    const Ref<SceneObject> canvas = SceneObject::Find("Zanth_Book_Canvas");
    if (!canvas) {
        base::LogError("No canvas object set up in the scene.");
        return false;
    }
    _bookCanvas = canvas->GetComponent<engine::Canvas>();
    _superCam = SuperCamManager::InitializeCamera(nullptr, "", false);
    const bool isNarrow = WindowsManager::Instance()->GetScreenRatio() == ScreenRatio::RATIO_4_3;
    // On a 4:3 screen "s_frontend_zanth_book" becomes "s_frontend_zanth_book_4_3", so each clip
    // needs a variant of that name.
    SuperCamManager::PlaySequence(config->CamClip + (isNarrow ? "_4_3" : ""));
    // Comes last, so that the canvas and camera are in place when the controller starts.
    controller->Init(this, config, std::move(onReady));
    return true;
}

void BookModeController::SetUpLayout(const Ref<SceneObject>& layout)
{
    layout->SetParent(_bookCanvas->Object(), KeepPose::Local);
}

void BookModeController::OnDestroyed()
{
    // Empty if `Init` failed or never ran, and then there is no camera of this mode to remove.
    if (_superCam)
        SuperCamUtility::DestroySuperCam();
}
