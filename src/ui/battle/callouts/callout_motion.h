#pragma once

#include "engine/animation/pose.h"
#include "engine/scene/component.h"

#include <functional>

namespace engine {
class AnimationClip;
class Animator;
}

namespace UI {

/// How the "Play" clip of a callout's template moves, grows and shows one of its parts, so that a callout can look
/// for room where the others will be.
class CalloutMotion {
public:
    CalloutMotion(const Ref<engine::Animator>& animator, const Ref<SceneObject>& part);

    /// How far the part stands above its place, and how many times its size it is, at that age of the callout.
    Vec2 OffsetAt(float age) const;
    float ScaleAt(float age) const;
    /// From the last key of its fade that still hides it; 0 for a part that does not fade in.
    float Shows() const;
    float Life() const;

private:
    /// The track that drives what `drives` tells of that property of the part, or of the nearest of its parents that
    /// has one, as the animator binds it.
    const engine::Track* Find(const Ref<SceneObject>& root, const Ref<SceneObject>& part, std::string_view property,
        const std::function<bool(const engine::Pose::Driven&)>& drives) const;

    Ptr<engine::AnimationClip> _clip;
    const engine::Track* _rise = nullptr;
    const engine::Track* _growth = nullptr;
    const engine::Track* _fade = nullptr;
};

}  // namespace UI
