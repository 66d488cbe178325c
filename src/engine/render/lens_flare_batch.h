#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The switch for all the flares that the camera on or above its object sees: they are drawn only while it is active
/// and enabled. A camera without one sees them always.
class LensFlareBatch : public Component {};

}  // namespace engine
