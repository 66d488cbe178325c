/*
 * Creates, finds and destroys the scene objects that an authoring tool needs, looking them up by
 * fixed names on each call instead of keeping references. Sequences are built and previewed
 * through the same types that the game uses, so a preview runs through the controller's normal
 * update.
 */
#include "presentation/camera/super_cam_authoring.h"

#include "presentation/camera/super_cam_controller.h"

namespace SuperCamUtility {
namespace {

constexpr int EditorLayer = 10;
constexpr Vec3 EditorCameraPosition{100000, 100000, 100000};

}  // namespace

Ref<engine::Camera> CreateEditorCamera()
{
    Ref<SceneObject> object = SceneObject::Find(EDITOR_CAM);
    // Looking first lets repeated calls share one object, just as GetOrAddComponent shares one
    // camera.
    if (!object)
        object = SceneObject::Create(EDITOR_CAM);
    object->SetPosition(EditorCameraPosition);

    const Ref<engine::Camera> camera = object->GetOrAddComponent<engine::Camera>();
    // The mask holds one bit per layer: 1 << 10 is 1024, which selects layer 10 alone.
    camera->CullingMask = 1 << EditorLayer;
    return camera;
}

void DestroyEditorCamera()
{
    DestroyInternal(SceneObject::Find(EDITOR_CAM));
}

Ref<SceneObject> CreateLookPointObject()
{
    const Ref<SuperCamController> rig = FindCamera();
    return SceneObject::Create(LOOK_POINT, rig ? rig->Object()->Parent() : nullptr);
}

Ref<SceneObject> FindLookPoint()
{
    return SceneObject::Find(LOOK_POINT);
}

void DestroyLookPoint()
{
    DestroyInternal(FindLookPoint());
}

void CleanUpEditor()
{
    DestroyLookPoint();
    DestroySuperCam();
    DestroyEditorCamera();
}

Ref<SuperCamSequence> CreateSequenceObject(std::string name, const Ref<SceneObject>& container)
{
    const Ref<SuperCamSequence> sequence
        = SceneObject::Create(std::move(name), container)->AddComponent<SuperCamSequence>();
    if (container)
        sequence->Init();
    return sequence;
}

void JumpTo(const Ref<SuperCamSequence>& sequence, const Ref<SuperCamController>& controller, float n)
{
    // A float n selects the overload that takes a fraction; an int would be read as a frame.
    if (sequence && controller)
        controller->UpdateCamera(n, sequence, {}, {});
}

void ApplySequencePrefab(const Ref<SceneObject>& obj)
{
    if (!LoadSequenceObjPrefab(obj->Name()))
        CreateSequencePrefab(obj);
}

}  // namespace SuperCamUtility
