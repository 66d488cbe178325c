/*
 * Turns the definition of a sound into the settings for one play. PrimeAudioSource draws whether
 * to play at all, then the clip, the level and the pitch, and writes them to the caller's source
 * without starting it. The last clip's index is kept on the event, so emitters that share an event
 * also share its sequence.
 */
#include "presentation/audio/audio_event.h"

#include "base/type.h"
#include "core/asset_manager.h"
#include "engine/scene/random.h"
#include "presentation/audio/utilities.h"

namespace {

constexpr int MostDrawsForAnotherClip = 32;

float WithSpread(float value, float halfWidth)
{
    // The absolute value keeps the lower bound first for a negative spread: -6 with a spread of 2
    // or -2 gives -8 to -4.
    return value + engine::Random::Range(-std::abs(halfWidth), std::abs(halfWidth));
}

}  // namespace

void AudioEvent::Describe(base::Type<AudioEvent>& type)
{
    type.Base<Component>()
        .Field("clips", &AudioEvent::m_AudioClips)
        .Field("select", &AudioEvent::m_SelectMode)
        .Field("category", &AudioEvent::m_AudioCategory)
        .Field("chanceToNotPlay", &AudioEvent::m_ChanceToNotPlay)
        .Field("volumeDB", &AudioEvent::m_VolumeDB)
        .Field("volumeSpread", &AudioEvent::m_VolumeDBRandomDelta)
        .Field("fadeIn", &AudioEvent::m_FadeInTime)
        .Field("fadeOut", &AudioEvent::m_FadeOutTime)
        .Field("pitch", &AudioEvent::m_PitchST)
        .Field("pitchSpread", &AudioEvent::m_PitchSTRandomDelta)
        .Field("loop", &AudioEvent::m_Loop)
        .Field("priority", &AudioEvent::m_Priority)
        .Field("doppler", &AudioEvent::m_DopplerLevel)
        .Field("minDistance", &AudioEvent::m_MinDistance)
        .Field("maxDistance", &AudioEvent::m_MaxDistance)
        .Field("rolloff", &AudioEvent::m_RolloffMode);
}

Ref<AudioEvent> AudioEvent::Load(std::string_view assetId)
{
    const Ref<AssetManager> assets = AssetManager::Instance();
    const Ref<SceneObject> holder = assets ? assets->LoadAsset(assetId, AssetStorage::TEMPORARY) : nullptr;
    return holder ? holder->GetComponent<AudioEvent>() : nullptr;
}

bool AudioEvent::PrimeAudioSource(const Ref<AudioSource>& source)
{
    if (!GetHasAudioClips() || !m_AudioCategory)
        return false;
    // A reused source still holds the clip of its last play, and the emitter would start that
    // again on a skip.
    source->Clip = nullptr;
    // The upper bound is exclusive, so the draw is 1 to 99: a chance of 33 skips 33 of 99 plays on
    // average, and 99 skips them all.
    if (m_ChanceToNotPlay != 0 && engine::Random::Range(1, 100) <= m_ChanceToNotPlay)
        return true;

    m_LastPlayedAudioClipIndex = SelectClipIndex();
    source->Clip = m_AudioClips[m_LastPlayedAudioClipIndex];
    source->Volume = SelectVolumeScalar();
    source->Pitch = SelectPitchScalar();
    source->Loop = m_Loop;
    source->Priority = m_Priority;
    source->Rolloff = m_RolloffMode;
    source->MinDistance = m_MinDistance;
    // Keeps the range from being empty or reversed: a minimum of 10 with a maximum of 5 gives
    // 10.1.
    source->MaxDistance = std::max(m_MaxDistance, m_MinDistance * 1.01f);
    return true;
}

float AudioEvent::SelectVolumeScalar() const
{
    return Utilities::VolumeDecibelsToScalar(WithSpread(m_VolumeDB, m_VolumeDBRandomDelta));
}

float AudioEvent::SelectPitchScalar() const
{
    return Utilities::PitchSemitonesToScalar(WithSpread(m_PitchST, m_PitchSTRandomDelta));
}

void AudioEvent::ReleaseIfPerPlayCopy()
{
    if (destroyClipsOnDelete)
        Destroy(Object());
}

void AudioEvent::OnDestroyed()
{
    if (!destroyClipsOnDelete)
        return;
    // The manager may be gone already, so the unload depends on it, while the clip reference is
    // dropped either way.
    if (const Ref<AssetManager> assets = AssetManager::Instance())
        assets->UnloadAsset(Object()->Name());
    if (GetHasAudioClips())
        m_AudioClips.front() = nullptr;
}

int AudioEvent::SelectClipIndex() const
{
    const SelectMode mode = GetSelectMode();
    // The index starts at -1, so the first play takes clip 0; with three clips, 2 is followed by 3
    // % 3 = 0. The list must not be empty.
    if (mode == SelectMode::Sequential)
        return (m_LastPlayedAudioClipIndex + 1) % m_AudioClips.Count();

    // A single draw lets Random repeat a clip. RandomNoRepeat draws up to 32 times and then
    // accepts a repeat, so the loop surely ends.
    int drawsLeft = mode == SelectMode::RandomNoRepeat ? MostDrawsForAnotherClip : 1;
    int index = 0;
    do {
        index = engine::Random::Range(0, m_AudioClips.Count());
    } while (index == m_LastPlayedAudioClipIndex && --drawsLeft > 0);
    return index;
}
