#pragma once

#include "engine/scene/component.h"

/// A designer's mark for a fight in a scene. It has no behaviour.
class CombatNode : public Component {
public:
    static void Describe(base::Type<CombatNode>& type);

    int Level = 1;
    float Difficulty = 0.5f;
    int PrizeID = 0;
};
