#pragma once

#include "base/ordered_map.h"
#include "engine/animation/animated.h"
#include "engine/animation/pose.h"

namespace engine {

/// Plays one named clip at a time on its object. What a clip changed stays as it is when the clip ends or is stopped.
class ClipPlayer : public Animated {
public:
    static void Describe(base::Type<ClipPlayer>& type);

    /// Null when the player has no clip of that name.
    Ptr<AnimationClip> FindClip(std::string_view name) const;
    /// The clip named as the default, or else the first; null when there is none.
    Ptr<AnimationClip> DefaultClip() const;
    std::string_view DefaultName() const;
    void AddClip(const std::string& name, Ptr<AnimationClip> clip);

    /// False for a clip that the player lacks. A clip that is playing already goes on; the queue is dropped.
    bool Play();
    bool Play(std::string_view name);
    /// Plays the clip when those before it have ended.
    void PlayQueued(std::string_view name);
    void Stop();

    /// Nothing counts as playing while the player is disabled or its object inactive.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// A clip plays that ends by itself.
    bool IsPlayingToAnEnd() const { return IsPlaying() && _clip->Wrap == WrapMode::Once; }

    /// Shows the playing clip's last frame, then stops.
    void SkipToEnd();
    /// Calls `measure` with the object posed as the playing clip will leave it, then poses it as it is: for what must
    /// make room for something that is still on its way in. One that plays on without end is measured as it is.
    void AtItsEnd(const std::function<void()>& measure);
    void Sample(const Ptr<AnimationClip>& clip, float time);

    /// Plays the default clip whenever the player is enabled.
    bool AutoPlay = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds) override;

private:
    struct Library {
        static Library FromJson(const base::Json& json);

        OrderedMap<std::string, Ptr<AnimationClip>> Clips;
    };

    void Begin(std::string name);
    void PlayNamed(const std::string& name);

    Library _library;
    std::string _defaultName;

    Pose _pose;
    Ptr<AnimationClip> _clip;
    std::string _clipName;
    std::optional<float> _time;  ///< Empty until the clip's first frame.
    List<std::string> _queue;
};

}  // namespace engine
