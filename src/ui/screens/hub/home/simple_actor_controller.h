#pragma once

#include "engine/scene/component.h"

/// The base of a character that stands in a scene and never fights.
class SimpleActorController : public Component {};
