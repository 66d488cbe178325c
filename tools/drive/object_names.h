#pragma once

#include "engine/scene/scene_object.h"

namespace drive {

/// The names from the root down. Active siblings that share a name are numbered from 1: "Hub/List/Cell[2]".
std::string UniquePath(const Ref<SceneObject>& object);

/// All active objects, depth first.
List<Ref<SceneObject>> ActiveObjects();

/// The active objects whose path ends in `name`, which may leave out any number and any "(Clone)".
/// With a '/' in front, it must be the whole path.
List<Ref<SceneObject>> ObjectsNamed(std::string_view name);

}  // namespace drive
