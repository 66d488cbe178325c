/*
 * Slides an object to a target through a component that sets the position as time advances and
 * destroys itself after one pass, unless it repeats.
 */
#include "engine/animation/tween.h"

namespace engine {

void Tween::MoveTo(const Ref<SceneObject>& object, Vec3 position, const Settings& settings)
{
    Stop(object);
    const Ref<Tween> tween = object->AddComponent<Tween>();
    tween->_from = object->Position();
    tween->_to = position;
    tween->_settings = settings;
}

void Tween::Stop(const Ref<SceneObject>& object)
{
    for (const Ref<Tween>& tween : object->GetComponents<Tween>())
        DestroyImmediate(tween);
}

void Tween::Advance(float seconds)
{
    _elapsed += seconds;
    // Set before the check below, so that the last step still moves the object.
    Object()->SetPosition(LerpUnclamped(_from, _to, Ease(_settings.Ease, Progress())));
    if (_settings.Repeats == Repeat::Never && _elapsed >= _settings.Seconds)
        DestroyImmediate(this);
}

float Tween::Progress() const
{
    // Zero seconds count as one finished pass, which avoids dividing by zero.
    const float passes = _settings.Seconds > 0 ? _elapsed / _settings.Seconds : 1;
    if (_settings.Repeats == Repeat::Never)
        return passes;
    return _settings.Repeats == Repeat::Loop ? base::Repeat(passes, 1) : base::PingPong(passes, 1);
}

}  // namespace engine
