#pragma once

#include "engine/scene/component.h"

/// Marks an object of a model that must stay in its hierarchy.
class AnimIgnoreOptimization : public Component {};
