#pragma once

#include "base/ordered_map.h"
#include "engine/scene/singleton.h"

#include <array>

namespace engine {
class AudioClip;
}

class AudioCategory;
class AudioEmitter;
class AudioEvent;

/// The one way in to the game's sound: one-shot sounds and their banks, music, ambience, and the player's volumes.
class AudioManager : public Singleton<AudioManager> {
public:
    /// In the order of the master mix's categories.
    enum class AudioType { UI, AMBIENCE, MUSIC, SFX, AMBIENCEFX };
    using enum AudioType;

    /// The id of a sound that did not play.
    static constexpr int NoSound = -1;

    /// `PlayFromAudioBank`, `PlayUI` and `StopFromId` for code that also runs while there is no manager, as before
    /// login.
    static int PlaySound(std::string_view key);
    static int PlaySound(const Ref<AudioEvent>& event);
    static void StopSound(int id);

    /// Plays the event once and returns the play's id. With `checkTime`, an event that was asked for within the last
    /// 0.35 seconds is refused, and the refusal starts that time again.
    int PlayUI(const Ref<AudioEvent>& ev, bool checkTime = false, const Ref<SceneObject>& panObject = {});
    /// A key is the bank's id, an underscore and the entry's id, in any case.
    int PlayFromAudioBank(std::string_view key);
    void PlayEmitter(const Ref<AudioEmitter>& ae);
    bool IsAudioEmitterPlaying(int id) const { return activeEmitters.Contains(id); }
    void StopFromId(int id);
    void StopFromName(std::string_view name);
    void ClearAudioLastPlayedTime() { lastPlayedAudio.Clear(); }

    void LoadAudioBank(std::string_view id);
    /// Removes every key that contains the id and an underscore, even one of another bank.
    void UnloadAudioBank(std::string_view id);
    /// By their keys in lower case.
    const OrderedMap<std::string, Ref<AudioEvent>>& AudioBanks() const { return registeredAudioBanks; }

    /// The volume is in decibels. Music that is playing goes on, and an id with "None" in it stops the music.
    void PlayMusic(const std::string& id, float volumeoverride = 0);
    void StopMusic();
    /// Unlike after `StopMusic`, the same music can start again while it is still fading out.
    void ForceStopMusic();
    /// At 0 dB.
    void ResumeLastMusicAudio();
    /// At the volume that it had.
    void ForceResumeLastMusicAudio() { PlayMusic(currentMusicId, _lastMusicVolume); }
    /// While it is locked, the music is neither changed nor stopped.
    void EnableLockMusic(bool lockMusic) { lockMusicState = lockMusic; }
    Ref<AudioEvent> GetMusicAudioEvent() const;

    void PlayAmbience(const std::string& id, float volumeoverride = 0);
    void StopAmbience();
    void ForceStopAmbience();
    void ForceResumeLastAmbienceAudio() { PlayAmbience(currentAmbienceId, _lastAmbienceVolume); }
    /// Plays the event every `frequency` seconds until the scene ends. A scene has one at most.
    void SetupRandomAmbience(const std::string& id, float frequency);

    /// The player's volume, from 0 to 1.
    float GetVolume(AudioType at) const { return userVolume.at(static_cast<size_t>(at)); }
    void SetVolume(AudioType at, float vol);
    void ToggleMute(bool mute);
    void ToggleMute(bool mute, AudioType cat);
    void SetDuckMultiplier(AudioType at, float vol, float seconds);

    /// The parent of the one-shot emitters.
    Ref<SceneObject> instanceRoot;
    /// Set while a battle exists: sounds are panned by where they lie from it.
    Ref<SceneObject> battleListener;
    /// Of the streams that were loaded last.
    std::string currentMusicId;
    std::string currentAmbienceId;

protected:
    void OnCreated() override;
    void Tick() override;

private:
    /// A copy that survives changes of scene; empty when there is no such template.
    static Ref<SceneObject> CreateLasting(std::string_view templateId, std::string name);
    /// Hands the player a copy of the helper event that plays the clip. False when there is no such helper.
    static bool PlayStream(const Ref<SceneObject>& player, std::string_view helperId, const std::string& streamId,
        const Ptr<engine::AudioClip>& clip, float volumeDB);

    void CreateMixAndPlayers();
    bool PassesRepeatGuard(const std::string& eventName);
    /// Null while the master mix has none of that type.
    Ptr<AudioCategory> CategoryOf(AudioType type) const;

    List<Ptr<AudioCategory>> audioCategories;
    Ref<SceneObject> mixInstance;
    Ref<SceneObject> ambientInstance;
    Ref<SceneObject> musicInstance;
    Ref<AudioEmitter> uiEmitter;
    OrderedMap<int, Ref<AudioEmitter>> activeEmitters;
    OrderedMap<std::string, float> lastPlayedAudio;
    OrderedMap<std::string, Ref<AudioEvent>> registeredAudioBanks;
    bool lockMusicState = false;
    float _lastMusicVolume = 0;
    float _lastAmbienceVolume = 0;
    std::array<float, 5> userVolume{1, 1, 1, 1, 1};
};

DESCRIBE_ENUM(AudioManager::AudioType, UI, AMBIENCE, MUSIC, SFX, AMBIENCEFX);
