/*
 * Loads camera templates from content, and finds, copies and destroys the rig and the sequences in
 * the scene. The directories come from the config template and are empty strings without it. The
 * rig and named sequences are looked up by object name, which is why new copies are renamed, and
 * the two LoadAndCreate calls return what is already there before making anything.
 */
#include "presentation/camera/super_cam_utility.h"

#include "base/text.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "presentation/camera/super_cam_config.h"
#include "presentation/camera/super_cam_controller.h"
#include "presentation/camera/super_cam_ui_settings.h"

namespace SuperCamUtility {
namespace {

using engine::Content::Template;

/// Above the backdrop cameras of scenes, and below the interface's.
constexpr float RigDepth = 1;

template<class T>
Ref<T> ComponentOf(const Ref<SceneObject>& object)
{
    return object ? object->GetComponent<T>() : nullptr;
}

// Looks at direct children only, and takes a name that holds the prefix anywhere, not just at its
// start.
void DestroySequencesUnder(const Ref<SceneObject>& parent)
{
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (base::Contains(child->Name(), SEQUENCE_PREFIX))
            DestroyInternal(child);
    }
}

}  // namespace

Ref<SuperCamConfig> GetSuperCamConfig()
{
    return ComponentOf<SuperCamConfig>(Template(CONFIG_DIRECTORY));
}

Ref<SuperCamUISettings> GetUISettings()
{
    const Ref<SuperCamConfig> config = GetSuperCamConfig();
    // No slash is added here, so UISettingsDirectory has to end with its own; SequenceDirectory
    // gets one in LoadSequenceObjPrefab.
    return config ? ComponentOf<SuperCamUISettings>(Template(config->UISettingsDirectory + UI_SETTINGS)) : nullptr;
}

std::string GetCameraDirectory()
{
    const Ref<SuperCamConfig> config = GetSuperCamConfig();
    return config ? config->CameraDirectory : "";
}

std::string GetSequencesDirectory()
{
    const Ref<SuperCamConfig> config = GetSuperCamConfig();
    return config ? config->SequenceDirectory : "";
}

Ref<SceneObject> LoadSequenceObjPrefab(std::string_view name)
{
    return Template(GetSequencesDirectory() + "/" + std::string(name));
}

List<Ref<SceneObject>> LoadSequencePrefabs()
{
    List<Ref<SceneObject>> templates;
    for (const engine::ContentFile* file : engine::ContentIndex::Files(base::ToLower(GetSequencesDirectory()) + "/")) {
        // A file that yields no template is left out, so the list can be shorter than the folder
        // and holds no nulls.
        if (const Ref<SceneObject> found = Template(file->Key()))
            templates.Add(found);
    }
    return templates;
}

Ref<SuperCamSequence> LoadSequence(std::string_view name)
{
    return ComponentOf<SuperCamSequence>(LoadSequenceObjPrefab(name));
}

bool SequenceExists(std::string_view name)
{
    // True as soon as the template exists; LoadSequence still gives null when it carries no
    // SuperCamSequence.
    return LoadSequenceObjPrefab(name) != nullptr;
}

Ref<SuperCamController> FindCamera()
{
    return ComponentOf<SuperCamController>(SceneObject::Find(SUPER_CAM));
}

Ref<SuperCamController> LoadAndCreateCamera(Vec3 position, Quat rotation, const Ref<SceneObject>& container)
{
    // A rig already there keeps its pose and parent: the arguments count only for a new one. If
    // that object has no controller, the result is null and none is created.
    if (const Ref<SceneObject> existing = SceneObject::Find(SUPER_CAM))
        return existing->GetComponent<SuperCamController>();

    const Ref<SceneObject> original = Template(GetCameraDirectory());
    if (!original)
        return nullptr;

    const Ref<SceneObject> rig = Instantiate(original, position, rotation, container);
    // FindCamera and the check above look for this name; under another one, the next call would
    // create a second rig.
    rig->SetName(SUPER_CAM);
    if (const Ref<engine::Camera> camera = rig->GetComponentInChildren<engine::Camera>())
        camera->Depth = RigDepth;
    return rig->GetComponent<SuperCamController>();
}

void DestroySuperCam()
{
    DestroyInternal(SceneObject::Find(SUPER_CAM));
}

Ref<SuperCamSequence> FindSequence()
{
    const Ref<SuperCamController> rig = FindCamera();
    return rig ? rig->GetComponentInChildren<SuperCamSequence>() : nullptr;
}

// One that was cleaned up earlier in this frame would vanish in mid-play, and the idle sequence would never follow.
Ref<SuperCamSequence> FindSequence(std::string_view name)
{
    return engine::FindComponents<SuperCamSequence>().Find([name](const Ref<SuperCamSequence>& sequence) {
        return sequence->Object()->Name() == name && !sequence->Object()->IsDoomed();
    });
}

Ref<SceneObject> GetSequenceContainer()
{
    return SceneObject::Find(SEQUENCE_CONTAINER);
}

Ref<SuperCamSequence> LoadAndCreateSequence(std::string_view name, const Ref<SceneObject>& container)
{
    if (const Ref<SuperCamSequence> existing = FindSequence(name))
        return existing;

    const Ref<SuperCamSequence> original = LoadSequence(name);
    if (!original)
        return nullptr;

    const Ref<SuperCamSequence> sequence = Instantiate(original, container);
    // FindSequence matches this name; under another one, the next call would make a second copy.
    sequence->Object()->SetName(std::string(name));
    return sequence;
}

void CleanUpSequence(const Ref<SuperCamSequence>& sequence)
{
    if (sequence)
        DestroyInternal(sequence->Object());
}

void DestroyInternal(const Ref<SceneObject>& obj)
{
    engine::Destroy(obj);
}

void ClearSequencesFromCamera(const Ref<engine::Entity>& camera)
{
    if (!camera)
        return;
    // Sequences can hang from the rig itself or from its container, and DestroySequencesUnder does
    // not go deeper, so both are cleared in turn.
    DestroySequencesUnder(camera->Object());
    if (const Ref<SceneObject> container = camera->Object()->FindChild(SEQUENCE_CONTAINER))
        DestroySequencesUnder(container);
}

void ClearSequencesFromCamera()
{
    // With no rig this passes null, and the other overload returns at once.
    ClearSequencesFromCamera(FindCamera());
}

}  // namespace SuperCamUtility
