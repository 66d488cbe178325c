#pragma once

#include "engine/ui/art/sprite.h"

namespace engine {

/// One sprite painted from several, back to front; see `Sprite::FromJson`. It has the size of the first.
Ptr<Sprite> MakeLayeredSprite(const base::Json& layers);

}  // namespace engine
