// The main canvas's measures, and the ways onto it from the screen and from the 3D scene.

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "presentation/camera/super_cam_controller.h"
#include "presentation/camera/super_cam_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace QEL::Stavik::UI {

int WindowsManager::CanvasSortOrder() const
{
    return _mainCanvas->SortingOrder;
}

void WindowsManager::SetCanvasSortOrder(int order)
{
    _mainCanvas->SortingOrder = order;
}

ScreenRatio WindowsManager::GetScreenRatio() const
{
    const auto pixels = _mainCanvas->PixelRect();
    return ClassifyScreen(pixels.width / pixels.height);
}

float WindowsManager::GetScaleFactor() const
{
    return _mainCanvas->ScaleFactor();
}

float WindowsManager::GetPlaneDistance() const
{
    return _mainCanvas->PlaneDistance;
}

float WindowsManager::GetCamUnit()
{
    // Measured between screen points (0, 0) and (1, 0), one pixel apart, and stored. A later
    // change of resolution or canvas scale does not alter it.
    if (!_cameraUnit)
        _cameraUnit = glm::distance(ScreenToUIPoint({0, 0, 0}), ScreenToUIPoint({1, 0, 0}));
    return *_cameraUnit;
}

Vec3 WindowsManager::ScreenToUIPoint(Vec3 position) const
{
    // The incoming z is dropped for the canvas's plane distance, so the result lies on the canvas
    // whatever depth the caller passes.
    return _uiCamera->ScreenToWorldPoint({position.x, position.y, GetPlaneDistance()});
}

Vec3 WindowsManager::SuperCamToUICam(Vec3 position) const
{
    const Ref<SuperCamController> rig = SuperCamManager::MainCamera();
    // The 3D camera turns the point into a screen point, and the UI camera turns that back into a
    // world point on the canvas plane.
    return rig ? ScreenToUIPoint(rig->Cam()->WorldToScreenPoint(position)) : position;
}

}  // namespace QEL::Stavik::UI
