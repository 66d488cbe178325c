#pragma once

#include "base/ref.h"

namespace engine {

class Entity;

/// Keeps what waits to be destroyed, and the memory of what was. For the engine's own use.
class Destroyer {
public:
    static void Doom(Entity& entity);
    static void DoomLater(Entity& entity, float delay);
    static void DestroyNow(Entity& entity);
    /// Empties every reference to the entity, and holds its memory for the code that may still be running in it.
    static void Bury(Entity& entity);

    /// Destroys what is due, then frees what was destroyed.
    static void EndFrame();
};

}  // namespace engine
