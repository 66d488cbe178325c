#pragma once

#include "engine/scene/scene_object.h"
#include "presentation/render/render_profile.h"

/// The names and switches that all effects share.
namespace FXGlobals {

/// The root object of the arena's layout.
inline constexpr std::string_view MOVELAYOUTID = "default_layout";

/// Set by a tool that scrubs a timeline by hand. Effects then only show themselves, and reach nothing else.
inline bool editMode = false;

/// Neither a preview nor a tool: effects may reach the battle, the camera and the assets.
bool InGameProper();
/// A battle is running, and the other side is a player's.
bool InPlayerMatch();
/// What the device may draw. Empty in a preview, which shows everything.
Ptr<RenderProfile> Profile();
/// Takes back what tracks have done to the scene's light and post effects.
void ClearSceneOverrides();
/// A point of the stage, such as "enemy_center_air"; empty when the arena has none of that name.
Ref<SceneObject> FindLocator(std::string_view name);
/// Moves every object at or below `root` that is drawn to the layer of the figures.
void MoveToCharacterLayer(const Ref<SceneObject>& root);

}  // namespace FXGlobals
