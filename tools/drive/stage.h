#pragma once

#include <string_view>

namespace drive {

/// Brings a template or a scene to life as its file describes it, with the texts of content/texts in that language.
/// Of the game's own components only the decorations (`engine::IDecoration`) stay, since the others need a running
/// game. A window goes into the main UI, a widget gets a canvas, and anything without a camera gets one.
/// Throws when there is no such id.
void PutOnStage(std::string_view id, std::string_view language);

}  // namespace drive
