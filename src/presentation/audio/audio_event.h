#pragma once

#include "engine/audio/audio_source.h"
#include "presentation/audio/audio_category.h"
#include "presentation/audio/audio_constants.h"

/// The definition of a sound: its clips and how one is chosen, its category, level, pitch and fades.
/// It usually sits on a template, and an `AudioEmitter` plays it.
class AudioEvent : public Component {
public:
    enum class SelectMode { Sequential, Random, RandomNoRepeat };

    static void Describe(base::Type<AudioEvent>& type);
    /// The event on the root of that template, which is held until the next change of scene; empty when there is none.
    static Ref<AudioEvent> Load(std::string_view assetId);

    /// Sets the source up for one play; false when the event cannot play at all. A skipped play leaves no clip.
    bool PrimeAudioSource(const Ref<AudioSource>& source);

    bool GetHasAudioClips() const { return !m_AudioClips.IsEmpty(); }
    SelectMode GetSelectMode() const { return m_AudioClips.Count() < 2 ? SelectMode::Sequential : m_SelectMode; }
    /// Null when there is none.
    Ptr<AudioClip> FirstClip() const { return GetHasAudioClips() ? m_AudioClips.front() : nullptr; }
    float SelectVolumeScalar() const;
    float SelectPitchScalar() const;
    float GetAudioCategoryVolumeScalar() const { return m_AudioCategory ? m_AudioCategory->GetVolumeScalar() : 1; }
    float GetAudioCategoryDuckMultiplier() const { return m_AudioCategory ? m_AudioCategory->GetDuckMultiplier() : 1; }
    /// There is nothing to refresh, because emitters read the volume on every frame.
    void RefreshAudioVolume() {}
    /// Destroys the event's object if it is a copy that was made for one play.
    void ReleaseIfPerPlayCopy();

    List<Ptr<AudioClip>> m_AudioClips;
    SelectMode m_SelectMode = SelectMode::RandomNoRepeat;
    Ptr<AudioCategory> m_AudioCategory;
    /// Out of 99.
    int m_ChanceToNotPlay = 0;
    float m_VolumeDB = 0;
    float m_VolumeDBRandomDelta = 0;
    float m_FadeInTime = 0;
    float m_FadeOutTime = 0;
    float m_PitchST = 0;
    float m_PitchSTRandomDelta = 0;
    bool m_Loop = false;
    int m_Priority = AudioConstants::s_PriorityDefault;
    /// The engine does not bend the pitch of a moving sound.
    float m_DopplerLevel = 0;
    float m_MinDistance = AudioConstants::s_MinDistanceDefault;
    float m_MaxDistance = AudioConstants::s_MaxDistanceDefault;
    engine::AudioRolloff m_RolloffMode = engine::AudioRolloff::Logarithmic;
    /// Marks a copy that was made for one play of a stream. Its object is named by the stream's asset id.
    bool destroyClipsOnDelete = false;

protected:
    void OnDestroyed() override;

private:
    int SelectClipIndex() const;

    int m_LastPlayedAudioClipIndex = -1;
};

DESCRIBE_ENUM(AudioEvent::SelectMode, Sequential, Random, RandomNoRepeat);
