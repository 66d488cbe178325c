/*
 * Reads from an animator's play clip how one part of a callout will move, grow and appear, so that
 * its state at a given age can be worked out without playing the clip. The constructor looks up
 * the tracks once, and the other methods only sample them. A missing clip, part or track is no
 * error: each query then falls back to a neutral value.
 */
#include "ui/battle/callouts/callout_motion.h"

#include "client/data/constants/ui_constants.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace UI {

CalloutMotion::CalloutMotion(const Ref<engine::Animator>& animator, const Ref<SceneObject>& part)
{
    const Ptr<engine::AnimatorController> controller = animator ? animator->Controller() : nullptr;
    _clip = controller ? controller->ClipFor(ConstantsManager::CM::TRIGGER_PLAY) : nullptr;
    if (!_clip || !part)
        return;
    // Its own place and size, which an anchored part keeps in its rectangle, and the alpha of its group.
    const auto own
        = [](const engine::Pose::Driven& driven) { return !driven.Owner || driven.Owner.Is<engine::RectTransform>(); };
    _rise = Find(animator->Object(), part, "position", own);
    _growth = Find(animator->Object(), part, "scale", own);
    _fade = Find(animator->Object(), part, "alpha",
        [](const engine::Pose::Driven& driven) { return driven.Owner.Is<engine::CanvasGroup>(); });
}

Vec2 CalloutMotion::OffsetAt(float age) const
{
    return {0, _rise ? _rise->Sample(age).Values[1] : 0};
}

float CalloutMotion::ScaleAt(float age) const
{
    return _growth ? _growth->Sample(age).Values[0] : 1;
}

// The time of the last key before the first one with alpha above 0. Keys of alpha 0, 0, 1 at 0,
// 0.1 and 0.3 give 0.1, where the fade-in starts. A part visible from its first key, or never,
// gives 0.
float CalloutMotion::Shows() const
{
    if (!_fade)
        return 0;
    const auto& keys = _fade->Keys;
    const auto shown = std::ranges::find_if(keys, [](const auto& key) { return key.Value.Values[0] > 0; });
    return shown == keys.begin() || shown == keys.end() ? 0 : std::prev(shown)->Time;
}

float CalloutMotion::Life() const
{
    return _clip ? _clip->Length : 0;
}

const engine::Track* CalloutMotion::Find(const Ref<SceneObject>& root, const Ref<SceneObject>& part,
    std::string_view property, const std::function<bool(const engine::Pose::Driven&)>& drives) const
{
    // Climbs from the part towards the root, as a moving parent carries the part along. The
    // nearest driven object wins; tracks further up are not added to it.
    for (Ref<SceneObject> at = part; at && at->IsChildOf(root); at = at->Parent()) {
        for (const engine::Track& track : _clip->Tracks) {
            if (track.Property != property)
                continue;
            if (const std::optional<engine::Pose::Driven> driven = engine::Pose::DrivenBy(root, track);
                driven && driven->Object == at && drives(*driven))
                return &track;
        }
    }
    return nullptr;
}

}  // namespace UI
