/*
 * Common ground for the map canvases: it parks the camera rig out of sight, moves the map camera
 * back while _zoomCameraOut is set, and returns to the hub. A subclass that overrides Tick or
 * OnDestroyed has to call the version here, or the zoom stops working and the canvas stays
 * registered for the rig's events.
 */
#include "ui/screens/campaign/map/map_canvas_controller.h"

#include "app/modes/main_mode.h"
#include "base/type.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"

namespace CampaignMap {
namespace {

/// Too far below the map for the rig to see any of it.
constexpr Vec3 Offstage{0, -1000, 0};

}  // namespace

void MapCanvasController::Describe(base::Type<MapCanvasController>& type)
{
    type.Base<Component>()
        .Field("MapCamera", &MapCanvasController::MapCamera)
        .Field("ZoomSpeed", &MapCanvasController::ZoomSpeed)
        .Method("BackToHub", &MapCanvasController::BackToHub);
}

void MapCanvasController::OnCreated()
{
    _superCam = SuperCamManager::InitializeCamera({}, {}, false);
    // Done before the null check, so that it pairs with OnDestroyed with or without a rig.
    SuperCamManager::RegisterForEvents(this);
    if (!_superCam)
        return;
    _superCam->Object()->SetPosition(Offstage);
    // Clearing only depth keeps the colours already drawn, so the rig's picture lies over the map.
    _superCam->Cam()->Clear = engine::ClearMode::Depth;
}

void MapCanvasController::OnDestroyed()
{
    SuperCamManager::UnregisterForEvents(this);
}

void MapCanvasController::Tick()
{
    if (_zoomCameraOut)
        MapCamera->Object()->Translate(-engine::Axis::Forward * engine::Time::Delta() * ZoomSpeed);
}

void MapCanvasController::ZoomCamera(bool zoom)
{
    _zoomCameraIn = zoom;
    _zoomCameraOut = !zoom;
}

void MapCanvasController::BackToHub()
{
    // A tap that is part of a drag does not leave the map.
    if (MapCamera->IsDragging())
        return;
    AudioManager::PlaySound("ui_click");
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainMode::Config>());
}

}  // namespace CampaignMap
