#include "base/type.h"
#include "engine/scene/component.h"

/// Marks a figure in a template that looks like an actor but takes no part in the battle.
class SimpleActorController : public Component {};

REGISTER_TYPE(SimpleActorController);
