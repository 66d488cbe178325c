#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/easing.h"

namespace engine {

/// Moves its object to a world position, and removes itself when it is done.
class Tween : public Animated {
public:
    enum class Repeat { Never, Loop, PingPong };

    struct Settings {
        float Seconds = 1;
        Easing Ease = Easing::Smooth;
        Repeat Repeats = Repeat::Never;
    };

    /// Starts from where the object is now, in place of any tween that it has.
    static void MoveTo(const Ref<SceneObject>& object, Vec3 position, const Settings& settings);
    /// Leaves the object where it is.
    static void Stop(const Ref<SceneObject>& object);

protected:
    void Advance(float seconds) override;

private:
    float Progress() const;

    Vec3 _from;
    Vec3 _to;
    Settings _settings;
    float _elapsed = 0;
};

}  // namespace engine
