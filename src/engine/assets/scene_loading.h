#pragma once

#include "base/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace engine {

/// A scene's file is a template whose children become the scene's roots.
inline constexpr std::string_view SceneEnding = ".scene.yaml";

enum class SceneMode { Replace, Additive };

/// Told after each load, of either mode, once the first hooks of the new objects have run.
inline Event<> SceneLoaded;

/// Opens the scene of that name, whichever folder its file lies in. When it is missing or malformed, that is logged,
/// the open scenes stay, and the result is empty.
Ref<Scene> LoadScene(std::string_view name, SceneMode mode = SceneMode::Replace);
/// The same in the next frame. To hear the end of a replacing load, await it on an object that is kept across scenes.
Routine LoadSceneAsync(std::string name, SceneMode mode = SceneMode::Replace);

}  // namespace engine
