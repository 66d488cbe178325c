#pragma once

#include "engine/scene/component.h"
#include "presentation/camera/super_cam_listener.h"
#include "ui/screens/campaign/map/map_camera_controller.h"

namespace CampaignMap {

/// A canvas that lies flat in a 3D map, under a camera of its own. The camera rig only shows chests in front of it.
class MapCanvasController : public Component, public ISuperCamListener {
public:
    static void Describe(base::Type<MapCanvasController>& type);

    /// Only zooming out moves the camera.
    void ZoomCamera(bool zoom);
    void Disable() { Object()->SetActive(false); }
    void BackToHub();

    Ref<MapCameraController> MapCamera;
    /// Units a second.
    float ZoomSpeed = 10;

protected:
    void OnCreated() override;
    void Tick() override;
    void OnDestroyed() override;

    bool _zoomCameraIn = false;
    bool _zoomCameraOut = false;

private:
    Ref<SuperCamController> _superCam;
};

}  // namespace CampaignMap
