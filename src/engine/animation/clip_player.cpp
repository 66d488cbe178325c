/*
 * Plays named clips by sampling the current one into a pose and writing that pose to the object at
 * once. Play checks the name and Begin sets the clip and empties the time; Advance then moves the
 * time on, samples and sends the clip's events. When a Once clip runs out, the next queued name
 * takes its place. Only the clip pointer tells whether something plays, so the name and time mean
 * nothing while it is null.
 */
#include "engine/animation/clip_player.h"

#include "base/json.h"
#include "base/type.h"

namespace engine {

void ClipPlayer::Describe(base::Type<ClipPlayer>& type)
{
    type.Base<Component>()
        .Field("clips", &ClipPlayer::_library)
        .Field("default", &ClipPlayer::_defaultName)
        .Field("autoPlay", &ClipPlayer::AutoPlay)
        .Method("Play", &ClipPlayer::PlayNamed)
        .Method("Stop", &ClipPlayer::Stop);
}

ClipPlayer::Library ClipPlayer::Library::FromJson(const base::Json& json)
{
    Library library;
    for (const auto& [name, clip] : json.Members())
        library.Clips.Set(name, AnimationClip::Read(clip, name));
    return library;
}

Ptr<AnimationClip> ClipPlayer::FindClip(std::string_view name) const
{
    return _library.Clips.Get(name);
}

Ptr<AnimationClip> ClipPlayer::DefaultClip() const
{
    return FindClip(DefaultName());
}

std::string_view ClipPlayer::DefaultName() const
{
    return _defaultName.empty() && !_library.Clips.empty() ? _library.Clips.begin()->first : _defaultName;
}

void ClipPlayer::AddClip(const std::string& name, Ptr<AnimationClip> clip)
{
    // Replacing the playing clip under its own name does not touch _clip: the old one plays on,
    // and Play with that name leaves it running.
    _library.Clips.Set(name, std::move(clip));
}

bool ClipPlayer::Play()
{
    return Play(DefaultName());
}

bool ClipPlayer::Play(std::string_view name)
{
    if (!FindClip(name))
        return false;
    _queue.Clear();
    if (!_clip || _clipName != name)
        Begin(std::string(name));
    return true;
}

void ClipPlayer::PlayNamed(const std::string& name)
{
    Play(name.empty() ? DefaultName() : name);
}

void ClipPlayer::PlayQueued(std::string_view name)
{
    if (!_clip)
        Play(name);
    else if (FindClip(name))
        _queue.Add(std::string(name));
}

void ClipPlayer::Stop()
{
    _clip = nullptr;
    _queue.Clear();
}

bool ClipPlayer::IsPlaying() const
{
    return _clip && IsActiveAndEnabled();
}

bool ClipPlayer::IsPlaying(std::string_view name) const
{
    return IsPlaying() && _clipName == name;
}

void ClipPlayer::SkipToEnd()
{
    const Ptr<AnimationClip> clip = _clip;
    // Stopping comes first, so that a clip started by a setter while the last frame is written is
    // not stopped again. The skipped part sends no events.
    Stop();
    if (clip)
        Sample(clip, clip->Length);
}

void ClipPlayer::AtItsEnd(const std::function<void()>& measure)
{
    const Ptr<AnimationClip> clip = _clip;
    if (!clip || clip->Wrap != WrapMode::Once) {
        measure();
        return;
    }
    Sample(clip, clip->Length);
    measure();
    Sample(clip, clip->Wrapped(_time.value_or(0)));
}

void ClipPlayer::Sample(const Ptr<AnimationClip>& clip, float time)
{
    _pose.Mix(Object(), clip, time);
    _pose.Apply(Pose::Unkeyed::Stays);
}

void ClipPlayer::OnEnabled()
{
    Animated::OnEnabled();
    if (AutoPlay && !_clip)
        Play();
}

void ClipPlayer::OnDisabled()
{
    Animated::OnDisabled();
    Stop();
}

void ClipPlayer::Begin(std::string name)
{
    _clip = FindClip(name);
    _clipName = std::move(name);
    _time.reset();
}

void ClipPlayer::Advance(float seconds)
{
    if (!_clip)
        return;

    const Ptr<AnimationClip> clip = _clip;
    // On the first frame the span starts at -1, so that an event at time 0 falls inside it.
    const float before = _time.value_or(-1);
    const float now = _time.value_or(0) + seconds;
    _time = now;
    // The player moves on first, so that an event at a clip's end can start the next.
    if (clip->Wrap == WrapMode::Once && now >= clip->Length) {
        _clip = nullptr;
        // Time past the end is not carried over: with a length of 1, a step from 0.9 to 1.1 drops
        // the extra 0.1 and the queued clip counts from 0.
        if (!_queue.IsEmpty())
            Begin(_queue.TakeAt(0));
    }

    Sample(clip, clip->Wrapped(now));
    for (const ClipEvent& event : clip->EventsBetween(before, now)) {
        // A handler may destroy the player; the remaining events are then dropped.
        if (IsAlive())
            SendMessage(event.Function, event.Argument);
    }
}

}  // namespace engine
