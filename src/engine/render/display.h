#pragma once

#include "engine/render/render_texture.h"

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
/// Opens that hidden window ahead of time, so that manual renders and blits take effect.
void RequireDevice();

/// Draws the scene into `Picture`.
void DrawScene();
/// What cameras without a target texture draw into; as large as the screen.
Ptr<RenderTexture> Picture();
/// Samples a pixel for the cameras that smooth their edges: what `Quality` asks for, if the device can keep up.
int Samples();

}  // namespace engine::Display
