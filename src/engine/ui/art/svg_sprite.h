#pragma once

#include "engine/ui/art/sprite.h"

namespace engine {

/// A sprite from an SVG document that may name the theme's colours (`$gold.dark`) and its own tone (`$tone.light`).
/// The root element may give `data-tone` (for when `tone` is empty), `data-slice`, `data-bleed` and `data-stretch`.
/// Throws for an unknown colour, or a text that is no SVG.
Ptr<Sprite> MakeSvgSprite(std::string_view svg, std::string_view tone);

}  // namespace engine
