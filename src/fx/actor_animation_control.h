#pragma once

#include "engine/scene/component.h"

/// The one place through which the game drives a model's animation.
class ActorAnimationControl : public Component {
public:
    /// The model's move family: a part of the ids of its moves, effects and voice lines.
    std::string UniqueMoveID;
};
