#pragma once

#include "engine/render/camera.h"
#include "engine/ui/ui_component.h"

#include <array>

namespace engine {

/// `Overlay` covers the screen after every camera, `Camera` fills one camera's view, `World` stands in the scene.
enum class CanvasMode { Overlay, Camera, World };
DESCRIBE_ENUM(CanvasMode, Overlay, Camera, World);

/// Draws the graphics on and below its object, in the order of the hierarchy. A canvas below another is nested: it
/// takes the outermost one's mode and camera, hides all below it while disabled, and may have a sort order of its own.
class Canvas final : public UiComponent {
public:
    static void Describe(base::Type<Canvas>& type);

    /// The enabled canvases that are not nested.
    static List<Ref<Canvas>> Roots();
    /// The outermost canvas on or above the object, or none.
    static Ref<Canvas> RootOf(const Ref<Entity>& entity);

    bool IsRoot() const { return RootOf(Object()) == this; }
    /// The camera that it is seen through; none for an overlay.
    Ref<Camera> ViewCamera() const;
    /// False while the camera that it needs is missing or switched off.
    bool IsInView() const;
    /// The pixels that it is drawn on.
    Rect PixelRect() const;
    /// Pixels to a canvas unit.
    float ScaleFactor() const;

    /// Screen points are in pixels from the bottom-left corner.
    Vec2 WorldToScreen(Vec3 point) const;
    /// The same of each corner of a rectangle, with the view's camera looked up once.
    std::array<Vec2, 4> WorldToScreen(const std::array<Vec3, 4>& corners) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// Sizes and places a root canvas to fill its view. That happens by itself when it is enabled and every frame.
    void FitToView();

    CanvasMode Mode = CanvasMode::Overlay;
    /// Without one, a camera canvas is an overlay and a world canvas is touched through the main camera.
    Ref<Camera> WorldCamera;
    float PlaneDistance = 100;
    int SortingOrder = 0;
    /// Makes a nested canvas sort by its own order, and frees it from the masks above it.
    bool OverrideSorting = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Where a screen point lies in an object's own space. None outside a canvas, or when the point misses its plane.
std::optional<Vec2> ScreenToLocal(const Ref<Entity>& entity, Vec2 screenPoint);
/// The pixels that an object's rectangle spans. Empty outside a canvas.
Rect ScreenRectOf(const Ref<Entity>& entity);

}  // namespace engine
