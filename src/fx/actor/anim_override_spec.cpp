#include "fx/actor/anim_override_spec.h"

#include "base/type.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"

void AnimOverrideSpec::Describe(base::Type<AnimOverrideSpec>& type)
{
    type.Field("DefaultClip", &AnimOverrideSpec::DefaultClip)
        .Field("Clip", &AnimOverrideSpec::Clip)
        .Field("CreateMoveOverride", &AnimOverrideSpec::CreateMoveOverride)
        .Field("OldMoveState", &AnimOverrideSpec::OldMoveState)
        .Field("NewMoveState", &AnimOverrideSpec::NewMoveState)
        .Field("_stateIndex", &AnimOverrideSpec::_stateIndex);
}

std::optional<List<std::string>> AnimOverrideSpec::GetOverrideControllers()
{
    const auto files = engine::ContentIndex::Files(std::string(ANIMATION_OVERRIDE_DIR) + "/");
    if (files.IsEmpty())
        return std::nullopt;
    return files.Map([](const engine::ContentFile* file) {
        const Ptr<SceneObject> object = engine::Content::Load(file->Key()).As<SceneObject>();
        return object ? object->Name() : "NONE";
    });
}

List<std::string> AnimOverrideSpec::ClipsToStrings(const List<engine::AnimatorController::ClipOverride>& pairs)
{
    return List<std::string>(pairs.size());
}
