#pragma once

#include "base/list.h"
#include "engine/scene/scene_object.h"

#include <string>

/// One line for each button that shows under `over` and lies on a button that shows under `under`, the two sharing
/// more than a pixel of the screen each way: a popup's close button on a header's "+", which a player aims at one and
/// may hit the other. Both paths and both rectangles.
List<std::string> ButtonsOverButtons(const Ref<SceneObject>& over, const Ref<SceneObject>& under);
