#pragma once

#include "engine/scene/scene_object.h"

/// One hit of a move: whom it strikes, and which of the battle's actions lands with it.
class FXHitData : public base::Object {
public:
    /// The `SecondaryID` of the primary hit itself.
    static constexpr int Primary = -1;

    /// The id of the primary action.
    int HitID = 0;
    Ref<SceneObject> target;
    List<Ref<SceneObject>> secondaryTargetList;
    /// For the hit of a projectile, the index of the secondary target that it flew to.
    int SecondaryID = Primary;
    /// Which hit of the move fired it.
    int hitEventIndex = 0;
};
