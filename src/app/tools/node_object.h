/*
 * Holds the data of one box, which gets its own id and creation time unless the creator supplies
 * them.
 */
#pragma once

#include "base/clock.h"
#include "engine/scene/geometry.h"
#include "engine/scene/scene_object.h"
#include "platform/guid.h"

/// A box in a node editor.
struct NodeObject {
    std::string Name = "DEFAULT";
    platform::Guid Id = platform::Guid::New();
    // Follows the process clock, so it is a simulated moment under simulated time.
    base::DateTime Timestamp = base::Clock::UtcNow();
    platform::Guid Condition = {};
    platform::Guid Result = {};
    engine::Rect R{10, 10, 100, 50};
    Ref<SceneObject> CorrespondingObject = {};
    bool _dirty = true;
};
