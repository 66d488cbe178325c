/*
 * Renders one PNG per sitting with a single studio camera that they all share. Each figure's body
 * is posed in the scene, the camera gets a fresh target and is moved to fit, a frame runs, and the
 * picture is read back, shrunk and saved under the sitting's name. The sitter is then destroyed,
 * so that the next picture holds one figure again.
 */
#include "tools/drive/portraits.h"

#include "base/json_binding.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/content.h"
#include "engine/assets/instantiate.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "platform/storage/files.h"

namespace drive {
namespace {

using namespace engine;

constexpr int UsualSide = 320;
constexpr int Oversampling = 2;

/// Only the body: the rest of a figure's template wants a battle around it.
Ref<SceneObject> Seat(const base::Json& sitting)
{
    const Ref<SceneObject> figure = Content::Template("characters_bundle/chr_" + sitting.At("figure").AsString());
    const Ref<SceneObject> body = Instantiate(figure->FindChild("Render_Mesh"));
    // The second material draws the halos, which the picture's edge would cut off.
    const Ref<MeshRenderer> renderer = body->GetComponent<MeshRenderer>();
    renderer->SetSharedMaterial(renderer->SharedMaterial());
    Content::Require<AnimationClip>(sitting.At("pose"))->Sample(body, 0);
    return body;
}

// Keeps the camera's rotation and only slides it back from "at", until "size" fills the side of
// the square picture at that depth. A size of 2 in a 60 degree view gives 1 / tan(30 degrees),
// about 1.73.
void Aim(Camera& camera, const base::Json& sitting)
{
    const float distance = sitting.At("size").AsFloat() / 2 / std::tan(camera.FieldOfView / 2 * DegreesToRadians);
    camera.Object()->SetPosition(base::FromJson<Vec3>(sitting.At("at")) - camera.Object()->Forward() * distance);
}

/// The device multiplies colours by their alpha, and picture files do not.
platform::Bitmap Unmultiplied(platform::Bitmap picture)
{
    // Alpha itself stays: a channel of 50 at alpha 51 becomes 50 * 255 / 51 = 250, while 60 would
    // give 300 and is capped.
    for (platform::Pixel& pixel : std::span(picture.Data(), picture.Width() * picture.Height())) {
        for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B})
            *channel = static_cast<std::uint8_t>(std::min(base::Div(*channel * 255, pixel.A), 255));
    }
    return picture;
}

}  // namespace

void TakePortraits(const std::filesystem::path& folder)
{
    Display::RequireDevice();
    const Ref<Camera> camera = Instantiate("portraits/studio")->GetComponentInChildren<Camera>();

    const Ptr<base::Json> sittings = Content::Load<base::Json>("portraits/sittings");
    for (const auto& [name, sitting] : sittings->Members()) {
        const Ref<SceneObject> sitter = Seat(sitting);
        const int side = sitting["pixels"].IntOr(UsualSide);
        camera->TargetTexture = New<RenderTexture>(side * Oversampling, side * Oversampling, true);
        Aim(*camera, sitting);
        RunFrame();
        camera->Render();
        // Shrinking comes before the division by alpha, so that clear pixels add no colour to the
        // edges.
        const platform::Bitmap picture = Unmultiplied(camera->TargetTexture->Read().Resized({side, side}));
        platform::WriteFile(folder / (name + ".png"), picture.EncodePng());
        DestroyImmediate(sitter);
    }
}

}  // namespace drive
