#pragma once

#include "base/list.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

#include <functional>
#include <span>

namespace platform {
class Window;
}

/// Puts the game's picture together: every enabled camera by rising depth, then the overlay.
/// Frames are only drawn while there is a window to show them in.
namespace engine::Display {

/// From now on every frame is drawn and shown. The window must last until `Shutdown`.
void ShowIn(platform::Window& window);

/// Draws the scene as it is now. Without a window, the first call opens a hidden one; it throws when it cannot.
platform::Bitmap Screenshot();
/// Draws the scene as it is now and again after each of `changes`, in that order and all in one frame, and returns a
/// picture of each. A change may alter only what the cameras in `changing` and those after them draw, and the
/// overlay: the cameras before the first of them draw once for all the pictures.
List<platform::Bitmap> Screenshots(const List<Ref<Camera>>& changing, std::span<const std::function<void()>> changes);
/// Opens that hidden window ahead of time, so that manual renders and blits take effect.
void RequireDevice();

/// Draws the scene into `Picture`.
void DrawScene();
/// What cameras without a target texture draw into; as large as the screen.
Ptr<RenderTexture> Picture();
/// Samples a pixel for the cameras that smooth their edges: what `Quality` asks for, if the device can keep up.
int Samples();

}  // namespace engine::Display
