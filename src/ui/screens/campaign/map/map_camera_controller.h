#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
struct Touch;
}

namespace CampaignMap {

class MapCanvasController;

/// Pans and zooms the camera on its object over a map canvas, and keeps its view on the map.
class MapCameraController : public Component {
public:
    static void Describe(base::Type<MapCameraController>& type);

    bool IsDragging() const { return _isDragging; }
    /// Glides to where that point is in the middle of the view, or as near as the map's edges allow.
    void FocusOn(Vec3 position);
    /// A positive amount zooms out.
    void ZoomCamera(float deltaMagDiff);

    /// It must lie flat at the origin.
    Ref<MapCanvasController> MapCanvas;
    float ZoomSpeed = 0.05f;
    /// The range of the field of view, or of an orthographic camera's size.
    float MinZoom = 10;
    float MaxZoom = 40;
    /// When off, the camera zooms by moving, between the two heights.
    bool FovZoom = true;
    float MinDist = 20;
    float MaxDist = 100;
    /// How far a finger pans.
    float SpeedMultiplier = 0.2f;

private:
    void OnCreated() override;
    void Tick() override;

    /// True while a window lies over the map.
    static bool DisableMovement();

    void ReadMouse();
    void ReadTouches();
    void PanWithFinger(const engine::Touch& touch);
    void Pinch(const engine::Touch& first, const engine::Touch& second);
    void PanWithMouse();
    /// Adds to the pointer's travel, and says whether that has become a drag.
    bool Travel(float pixels);
    void EndGestures();

    void MoveCamera();
    void ClampCamera();
    void CalculateCorners();
    void CalculateLimits();
    void RefreshDistance();
    float Pitch() const { return Object()->EulerAngles().x; }

    Ref<engine::Camera> _camera;
    /// As it was at the start: zooming does not change it.
    float _hFOV = 0;
    Vec3 _cameraTarget;
    /// The target's height above the map.
    float _perpDist = 0;

    Vec3 _mapBottomLeft;
    Vec3 _mapTopRight;
    float _minX = 0;
    float _maxX = 0;
    float _minZ = 0;
    float _maxZ = 0;

    /// In pixels. The travel of touches that start no drag adds up.
    float _threshold = 10;
    float _accumulatedDelta = 0;
    bool _isDragging = false;
    bool _isMoving = false;
    bool _isZooming = false;
    bool _lastPositionSet = false;
    Vec2 _lastPosition;
};

}  // namespace CampaignMap
