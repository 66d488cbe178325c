#pragma once

#include "engine/scene/component.h"

/// Plays a row of campaign battles one after another, for showing the game.
class DemoFlow : public Component {
public:
    /// The battle that comes next; 0 shows the list.
    static inline int DemoIndex = 0;
};
