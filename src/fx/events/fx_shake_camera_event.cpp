/*
 * Finds a Shake component and hands it the stored numbers when the event starts; without one,
 * nothing shakes.
 */
#include "fx/events/fx_shake_camera_event.h"

#include "base/type.h"
#include "fx/core/fx_globals.h"
#include "presentation/camera/shake.h"
#include "presentation/camera/super_cam_manager.h"

namespace {

// In the game proper the shaker must sit on the main camera's rig. Elsewhere a search for the
// component has to do, as with a preview. Either way the result may be empty.
Ref<Shake> FindShaker()
{
    if (!FXGlobals::InGameProper())
        return engine::FindComponent<Shake>();
    const Ref<SuperCamController> rig = SuperCamManager::MainCamera();
    return rig ? rig->GetComponent<Shake>() : nullptr;
}

}  // namespace

void FXShakeCameraEvent::Describe(base::Type<FXShakeCameraEvent>& type)
{
    type.Base<FXEvent>()
        .Field("totalShakes", &FXShakeCameraEvent::totalShakes)
        .Field("decay", &FXShakeCameraEvent::decay)
        .Field("shakeSpeed", &FXShakeCameraEvent::shakeSpeed)
        .Field("amplitude", &FXShakeCameraEvent::amplitude);
}

void FXShakeCameraEvent::StartEvent()
{
    // Looked up once and then kept; an empty result is tried again at the next start.
    if (!currentShaker)
        currentShaker = FindShaker();
    if (currentShaker)
        currentShaker->ApplyShake(totalShakes, decay, shakeSpeed, amplitude);
}
