#pragma once

#include "base/list.h"
#include "engine/scene/scene_object.h"

#include <string>

/// One line for each text that shows under `root`, or anywhere on the screen without one, and whose lines stand less
/// than `pixels` tall on the screen: its words, its path and its height.
List<std::string> TextsShorterThan(float pixels, const Ref<SceneObject>& root = {});
