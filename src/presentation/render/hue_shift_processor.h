#pragma once

#include "engine/scene/component.h"

/// Shifts the hue of its object's renderer.
class HueShiftProcessor : public Component {};
