#pragma once

#include "engine/scene/geometry.h"
#include "presentation/camera/super_cam_common.h"
#include "presentation/camera/super_cam_global_settings.h"

class BezierSpline;
class SuperCamConfig;
class SuperCamController;
class SuperCamSequence;
class SuperCamTarget;
class SuperCamUISettings;

/// The camera system's toolbox. Whatever is not found comes back empty, and it is for the caller to report.
namespace SuperCamUtility {

inline constexpr char CONFIG_DIRECTORY[] = "Cameras/SuperCamConfig";
inline constexpr char SEQUENCE_CONTAINER[] = "SequenceContainer";
inline constexpr char SEQUENCE_PREFIX[] = "s_";
inline constexpr char SUPER_CAM[] = "SuperCam";
inline constexpr char LOOK_POINT[] = "LookPoint";
inline constexpr char EDITOR_CAM[] = "SuperEditorCam";
inline constexpr char UI_SETTINGS[] = "SuperCamUISettings";
inline constexpr int TARGET_FRAME_RATE = 30;

// Time and frames.

float TimePerFrame();
float FrameToTime(int frame);
int TimeToFrame(float time);
/// The nearest frame's time, from 0 to the duration d.
float SnapTimeToFrame(float t, float d);
float NormalizeTime(float t, float d);
/// From 0 to the duration across, and as high as the splines reach.
engine::Bounds GetControlCurveBounds(const List<BezierSpline>& splines, float duration);
/// How far along each spline is at the fraction t of the box's width; 0 for a null one.
Vec3 TimePerAxis(
    float t, const engine::Bounds& curveBounds, const BezierSpline* x, const BezierSpline* y, const BezierSpline* z);

// Templates.

Ref<SuperCamConfig> GetSuperCamConfig();
Ref<SuperCamUISettings> GetUISettings();
std::string GetCameraDirectory();
std::string GetSequencesDirectory();
Ref<SceneObject> LoadSequenceObjPrefab(std::string_view name);
List<Ref<SceneObject>> LoadSequencePrefabs();
/// The template's own sequence, not a copy.
Ref<SuperCamSequence> LoadSequence(std::string_view name);
bool SequenceExists(std::string_view name);

// The rig and the sequences in the scene.

Ref<SuperCamController> FindCamera();
/// The rig that exists, or else a new one at that pose in the world.
Ref<SuperCamController> LoadAndCreateCamera(
    Vec3 position = {}, Quat rotation = {}, const Ref<SceneObject>& container = {});
void DestroySuperCam();

/// The first on the rig.
Ref<SuperCamSequence> FindSequence();
Ref<SuperCamSequence> FindSequence(std::string_view name);
Ref<SceneObject> GetSequenceContainer();
/// The sequence of that name in the scene, or else a new copy of its template.
Ref<SuperCamSequence> LoadAndCreateSequence(std::string_view name, const Ref<SceneObject>& container);
void CleanUpSequence(const Ref<SuperCamSequence>& sequence);
void DestroyInternal(const Ref<SceneObject>& obj);
/// Takes the rig's object or any component on it.
void ClearSequencesFromCamera(const Ref<engine::Entity>& camera);
void ClearSequencesFromCamera();

// What a sequence blends with.

/// The camera as it was when the sequence began. With nothing before it, that is the sequence's own value.
Vec3 GetLastCameraStartPosition(const Ref<SuperCamSequence>& sequence, float normal);
Vec3 GetLastCameraStartLook(const Ref<SuperCamSequence>& sequence, float normal);
float GetLastCameraStartFOV(const Ref<SuperCamSequence>& sequence, float normal);
float GetLastCameraStartRoll(const Ref<SuperCamSequence>& sequence, float normal);
/// The manager's, else the sequence's `BlendSequence`, else the template of the battle's.
Ref<SuperCamSequence> GetIdleSequence(const Ref<SuperCamSequence>& sequence);
Ptr<SuperCamGlobalSettings::CamSettings> GetCurrentGlobalSettings();
/// Without a parent the point stays as it is.
Vec3 GetContainerLocal(const Ref<SceneObject>& parent, Vec3 world);
Vec3 GetContainerWorld(const Ref<SceneObject>& parent, Vec3 local);

/// The manager's; without one, all of that side in the scene.
List<Ref<SuperCamTarget>> GetCameraTargets(SuperCamCommon::PlayerTypes playerType);
/// Their bones.
List<Ref<SceneObject>> GetCameraTargetsGameObjects(SuperCamCommon::PlayerTypes playerType);
SuperCamCommon::PlayerTypes InversePlayerType(SuperCamCommon::PlayerTypes initial);

}  // namespace SuperCamUtility
