#pragma once

#include "engine/scene/component.h"

/// Blends the glows and tints that effects lay over its object's renderer.
class MaterialOverrideMixer : public Component {};
