#pragma once

#include "presentation/camera/super_cam_utility.h"

#include <functional>

namespace engine {
class Camera;
}

/// What a tool for authoring sequences needs of the scene.
namespace SuperCamUtility {

/// Finds or makes the far-off camera that sees only the tool's own layer.
Ref<engine::Camera> CreateEditorCamera();
void DestroyEditorCamera();
/// A marker beside the rig, in container space.
Ref<SceneObject> CreateLookPointObject();
Ref<SceneObject> FindLookPoint();
void DestroyLookPoint();
/// Destroys the marker, the rig and the tool's camera.
void CleanUpEditor();

Ref<SuperCamSequence> CreateSequenceObject(std::string name, const Ref<SceneObject>& container);
/// Shows the sequence at the fraction n of its duration, without targets.
void JumpTo(const Ref<SuperCamSequence>& sequence, const Ref<SuperCamController>& controller, float n);

/// Loads the template that is named like the object, or else has one created.
void ApplySequencePrefab(const Ref<SceneObject>& obj);

// The game neither writes templates nor shows the tool's dialogues, so in it these do nothing.
inline void CreateSequencePrefab(const Ref<SceneObject>& /*obj*/) {}
inline void ApplyChangesToPrefab(const Ref<SceneObject>& /*obj*/) {}
inline void ResetAllCurvesDialogue() {}
inline void CloseDialogue() {}
inline void CloseEditorWindowDialogue() {}
inline void CloseSequenceDialogue(
    const std::function<void(bool)>& /*onComplete*/, const Ref<SceneObject>& /*targetToSave*/)
{
}

}  // namespace SuperCamUtility
