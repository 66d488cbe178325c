/*
 * Builds controllers from JSON and keeps track of replaced clips. A controller and its overrides
 * share one state machine, while each has its own list of clips in the machine's order. A state
 * refers to its clip by index, so replacing an entry changes what plays without touching the
 * machine.
 */
#include "engine/animation/animator_controller.h"

#include "engine/assets/asset_kind.h"
#include "engine/assets/content.h"

namespace engine {

namespace {

const AssetKind ControllerFiles{
    ".controller.yaml", [](const ContentFile& file) { return AnimatorController::FromJson(file.Yaml()); }};

}  // namespace

Ptr<AnimatorController> AnimatorController::FromJson(const base::Json& json)
{
    if (json.IsString())
        return Content::Require<AnimatorController>(json);
    if (!json.Has("use"))
        return New<AnimatorController>(StateMachine::FromJson(json));

    // The machine is shared with the used controller, so states or layers written here could not
    // take effect and are refused.
    for (const auto& [key, value] : json.Members()) {
        if (key != "use" && key != "clips")
            value.Fail("a controller that uses another can only replace its clips");
    }
    const Ptr<AnimatorController> controller = New<AnimatorController>(FromJson(json["use"]));
    for (const auto& [name, clip] : json["clips"].Members()) {
        if (!controller->SetOverride(name, AnimationClip::Read(clip, name)))
            clip.Fail("the controller has no clip '" + name + "'");
    }
    return controller;
}

AnimatorController::AnimatorController(StateMachine machine)
    : _machine(New<StateMachine>(std::move(machine)))
    , _clips(_machine->Clips)
{
}

// The base is flattened: an override of an override points to the controller without replacements,
// yet starts with the clips of the one it was given.
AnimatorController::AnimatorController(const Ptr<AnimatorController>& base)
    : _machine(base->_machine)
    , _base(base->IsOverride() ? base->_base : base)
    , _clips(base->_clips)
{
}

List<AnimatorController::ClipOverride> AnimatorController::Overrides() const
{
    List<ClipOverride> overrides;
    for (int i = 0; i < _clips.Count(); ++i) {
        const Ptr<AnimationClip>& original = _machine->Clips[i];
        // Compares pointers, so a replacement counts even if it has the same name as the original.
        overrides.Add({original, _clips[i] == original ? nullptr : _clips[i]});
    }
    return overrides;
}

Ptr<AnimationClip> AnimatorController::ClipFor(std::string_view originalName) const
{
    const int index = IndexOf(originalName);
    return index < 0 ? nullptr : _clips[index];
}

bool AnimatorController::SetOverride(std::string_view originalName, const Ptr<AnimationClip>& replacement)
{
    // Looks up the machine's name for the clip, not that of a replacement, so the same name works
    // again after an override.
    const int index = IndexOf(originalName);
    if (index >= 0)
        _clips[index] = replacement ? replacement : _machine->Clips[index];
    return index >= 0;
}

int AnimatorController::IndexOf(std::string_view originalName) const
{
    return _machine->Clips.FindIndex([&](const Ptr<AnimationClip>& clip) { return clip->Name == originalName; });
}

}  // namespace engine
