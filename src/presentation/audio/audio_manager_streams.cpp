/*
 * Switches the music and ambience streams, each on a lasting player object that is driven by
 * messages to its jukebox. A request first goes through SettleWithoutLoading; if a stream is
 * needed, it is loaded, and the callback has PlayStream wrap its clip in a copy of a helper event
 * and send that to the player. The copy is named after the stream, and later requests read that
 * name to tell what is playing. The last ids and volumes are kept so that playback can be resumed.
 */
#include "presentation/audio/audio_manager.h"

#include "base/keep.h"
#include "base/text.h"
#include "core/asset_manager.h"
#include "core/messenger.h"
#include "presentation/audio/audio_jukebox.h"
#include "presentation/audio/audio_messages.h"
#include "presentation/audio/audio_randomizer.h"

namespace {

constexpr std::string_view Silence = "None";
constexpr const char* RandomEmitterName = "AudioAmbience_RandomEmitter";

Ref<AudioEvent> CurrentEventOf(const Ref<SceneObject>& player)
{
    const Ref<AudioJukebox> jukebox = player ? player->GetComponent<AudioJukebox>() : nullptr;
    return jukebox ? jukebox->CurrentAudioEvent() : nullptr;
}

void StopPlayer(const Ref<SceneObject>& player)
{
    if (player)
        Messenger<>::Broadcast(player, AudioMessages::StopJukebox);
}

/// A player is known to be playing a stream by the name of its event.
void ForgetWhatPlays(const Ref<SceneObject>& player)
{
    // The jukebox still reports its event while that fades out. With an empty name the event
    // matches neither the check by id nor PlaysSameClip, so the same stream can be requested
    // again.
    if (const Ref<AudioEvent> event = CurrentEventOf(player))
        event->Object()->SetName("");
}

/// Whether a request needs no new stream: it is playing already, or asks for silence, which this then brings.
bool SettleWithoutLoading(const Ref<SceneObject>& player, std::string_view id)
{
    const Ref<AudioEvent> current = CurrentEventOf(player);
    // Without a player there is nothing to do, which also counts as settled. Otherwise "Town" is
    // found in an event named "AudioStream_Bundle/Music/Town", and the music goes on untouched.
    if (!player || (current && base::Contains(current->Object()->Name(), id)))
        return true;
    if (!base::Contains(id, Silence))
        return false;
    StopPlayer(player);
    return true;
}

bool PlaysSameClip(const Ref<AudioEvent>& playing, const AudioEvent& wanted)
{
    // An empty name marks an event that ForgetWhatPlays has given up, so it never counts as the
    // same.
    const bool counts = playing && !playing->Object()->Name().empty() && playing->FirstClip();
    return counts && wanted.FirstClip() && playing->FirstClip()->Name == wanted.FirstClip()->Name;
}

}  // namespace

void AudioManager::PlayMusic(const std::string& id, float volumeoverride)
{
    if (lockMusicState || SettleWithoutLoading(musicInstance, id))
        return;

    const std::string streamId = "AudioStream_Bundle/Music/" + id;
    // Taken when the request is made; the callback compares the loaded music with this event, not
    // with whatever plays by then.
    const Ref<AudioEvent> playing = GetMusicAudioEvent();
    AssetManager::Instance()->LoadStreamingAsset<SceneObject>(streamId, Keep(this, [=, this](Ref<SceneObject> stream) {
        // Set before the stream is examined, so the id is remembered even when nothing new starts.
        // The volume is remembered only after PlayStream succeeds.
        currentMusicId = id;
        const Ref<AudioEvent> music = stream ? stream->GetComponent<AudioEvent>() : nullptr;
        // Two ids can share a clip; then the music runs on without a restart and keeps its volume.
        if (!music || PlaysSameClip(playing, *music))
            return;
        if (PlayStream(musicInstance, "Audio_Bundle/Helper/AudioEvent_Music.prefab", streamId, music->FirstClip(),
                volumeoverride))
            _lastMusicVolume = volumeoverride;
    }));
}

void AudioManager::StopMusic()
{
    if (!lockMusicState)
        StopPlayer(musicInstance);
}

void AudioManager::ForceStopMusic()
{
    StopMusic();
    ForgetWhatPlays(musicInstance);
}

void AudioManager::ResumeLastMusicAudio()
{
    if (!currentMusicId.empty())
        PlayMusic(currentMusicId, 0);
}

Ref<AudioEvent> AudioManager::GetMusicAudioEvent() const
{
    return CurrentEventOf(musicInstance);
}

void AudioManager::PlayAmbience(const std::string& id, float volumeoverride)
{
    if (SettleWithoutLoading(ambientInstance, id))
        return;

    const std::string streamId = "AudioStream_Bundle/Ambience/" + id;
    // The ambience asset is used as the clip itself, while a music asset is an object whose
    // AudioEvent holds the clip.
    AssetManager::Instance()->LoadStreamingAsset<base::Object>(
        streamId, Keep(this, [=, this](Ptr<base::Object> stream) {
            currentAmbienceId = id;
            if (stream
                && PlayStream(ambientInstance, "Audio_Bundle/Helper/AudioEvent_Ambience.prefab", streamId,
                    stream.As<AudioClip>(), volumeoverride))
                _lastAmbienceVolume = volumeoverride;
        }));
}

void AudioManager::StopAmbience()
{
    StopPlayer(ambientInstance);
}

void AudioManager::ForceStopAmbience()
{
    StopAmbience();
    ForgetWhatPlays(ambientInstance);
}

void AudioManager::SetupRandomAmbience(const std::string& id, float frequency)
{
    const Ref<SceneObject> sound
        = AssetManager::Instance()->LoadAsset("audio_bundle/Events/General/" + id, AssetStorage::TEMPORARY);
    // An emitter found by this name means the scene already has its random ambience, and that one
    // is kept.
    if (!sound || SceneObject::Find(RandomEmitterName))
        return;
    const Ref<SceneObject> holder = SceneObject::Create(RandomEmitterName);
    holder->AddComponent<AudioEmitter>();
    const Ref<AudioRandomizer> randomizer = holder->AddComponent<AudioRandomizer>();
    randomizer->Setup(sound, frequency);
    randomizer->StartTimer();
}

bool AudioManager::PlayStream(const Ref<SceneObject>& player, std::string_view helperId, const std::string& streamId,
    const Ptr<AudioClip>& clip, float volumeDB)
{
    // The stream id becomes the name of the copy, which SettleWithoutLoading relies on.
    const Ref<SceneObject> copy = player ? CreateLasting(helperId, streamId) : nullptr;
    if (!copy)
        return false;
    const Ref<AudioEvent> event = copy->GetComponent<AudioEvent>();
    event->m_VolumeDB = volumeDB;
    event->destroyClipsOnDelete = true;
    // Replaces the clips of the helper. Volume and clip are set before the broadcast, because the
    // jukebox acts on the event as soon as it receives it.
    event->m_AudioClips = {clip};
    Messenger<Ref<AudioEvent>>::Broadcast(player, AudioMessages::SetJukeboxEvent, event);
    return true;
}
