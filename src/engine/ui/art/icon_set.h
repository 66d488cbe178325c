#pragma once

#include "engine/ui/art/sprite.h"

namespace engine {

/// An icon of the installed set, embossed and outlined in a tone; the tone "flat" gives the bare white shape.
/// None when the set has no such icon. Throws for an unknown tone.
Ptr<Sprite> MakeIcon(std::string_view name, std::string_view tone);

}  // namespace engine
