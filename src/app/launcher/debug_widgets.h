#pragma once

#include "engine/ui/debug_gui.h"

/// What the developers' screens share.
namespace DebugWidgets {

/// A button that is green while it is the chosen one, or switched on.
bool Choice(const std::string& text, bool chosen, DebugGui::Look look = {});
/// A part of the screen in pixels, given as fractions from its top-left corner.
engine::Rect ScreenPart(float x, float y, float width, float height);
void PaintBackgroundBlack();

}  // namespace DebugWidgets
