#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

/// What a camera wipes before it draws.
enum class ClearMode { Color, Depth, Nothing };
DESCRIBE_ENUM(ClearMode, Color, Depth, Nothing);

/// What a camera keeps of its picture besides the colours, for its image effects to sample.
enum class DepthTextureMode { None, Depth };
DESCRIBE_ENUM(DepthTextureMode, None, Depth);

/// Films the scene along its object's z axis. Every frame the enabled cameras draw by rising `Depth`.
/// Screen points are in pixels from the bottom-left corner, and viewport points in fractions of the screen;
/// the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(base::Type<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera", or none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they draw.
    static List<Ref<Camera>> All();

    glm::ivec2 PixelSize() const;
    float Aspect() const;

    /// In camera space the view runs along negative z.
    Mat4 WorldToCameraMatrix() const;
    Mat4 CameraToWorldMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane; its direction is one unit long.
    Ray ScreenPointToRay(Vec2 point) const;
    /// The pixels that the box spans as this camera draws it, cut by the screen's edges. Empty when the box reaches
    /// behind the camera, where its outline on the screen is worth nothing.
    Rect ScreenRectOf(const Bounds& bounds) const;

    /// Takes over the other's settings and its place in the world.
    void CopyFrom(const Camera& other);

    /// Draws now, enabled or not, with the image effects of its object.
    void Render();
    /// Draws only what has a shader with that tag, all of it with `shader`, and without image effects.
    void RenderWithShader(const Ptr<Shader>& shader, std::string_view tag);

    float Depth = 0;
    /// A bit for each layer that it sees.
    int CullingMask = ~0;
    ClearMode Clear = ClearMode::Color;
    Color BackgroundColor = Color::Black;
    bool Orthographic = false;
    /// Half the height of an orthographic view.
    float OrthographicSize = 5;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    float NearClip = 0.3f;
    float FarClip = 1000;
    /// The screen, when empty.
    Ptr<RenderTexture> TargetTexture;
    /// With `Depth`, the picture that `Render` hands its first image effect has a `DepthTexture`, which the shaders of
    /// all of them see as the global `_SceneDepth` while they run. It costs a texture as large as the picture, and a
    /// copy into the destination when no image effect is enabled.
    DepthTextureMode DepthTexture = DepthTextureMode::None;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec2 HalfSizeAt(float distance) const;
    View MakeView();
    Ptr<RenderTexture> Destination() const;
    /// The picture to draw into: the destination, unless anti-aliasing or an image effect has to come between.
    Ptr<RenderTexture> Workspace(const Ptr<RenderTexture>& destination, bool hasEffects, bool keepsDepth) const;
    void DrawInto(RenderTexture& target, const View& view, DrawList& draws) const;
};

/// The camera that draws an object on the screen: the main one when it sees the object's layer, else the first that
/// does. None when no camera draws it on the screen.
Ref<Camera> ScreenCameraFor(const SceneObject& object);
/// The pixels that the meshes of an object and all below it cover, each as its screen camera sees it. Empty when no
/// mesh is drawn on the screen.
Rect ScreenRectOfMeshes(const Ref<SceneObject>& object);

}  // namespace engine
