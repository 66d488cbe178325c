/*
 * Plays one-shot sounds, each on an emitter of its own, and sets the volume of the sound
 * categories. PlayUI creates the emitter under instanceRoot and files it in activeEmitters under
 * the id it returns; the stop calls look it up there, and Tick destroys it once it is no longer
 * playing. Loading a bank only fills the map from key to event that PlayFromAudioBank reads before
 * it calls PlayUI. Volume changes go through CategoryOf, which has nothing to give until
 * CreateMixAndPlayers has taken the categories from the mix.
 */
#include "presentation/audio/audio_manager.h"

#include "app/setup.h"
#include "base/text.h"
#include "core/asset_manager.h"
#include "engine/assets/instantiate.h"
#include "presentation/audio/audio_bank.h"
#include "presentation/audio/audio_emitter.h"
#include "presentation/audio/audio_mix.h"

namespace {

constexpr const char* InstanceRootName = "AudioInstances";
constexpr float RepeatGuardSeconds = 0.35f;

std::string BankTemplateId(std::string_view bankId)
{
    return fmt::format("audio_bundle/audiobanks/audiobank_{}.prefab", bankId);
}

}  // namespace

int AudioManager::PlaySound(std::string_view key)
{
    return Instance() ? Instance()->PlayFromAudioBank(key) : NoSound;
}

int AudioManager::PlaySound(const Ref<AudioEvent>& event)
{
    return Instance() ? Instance()->PlayUI(event) : NoSound;
}

void AudioManager::StopSound(int id)
{
    if (Instance())
        Instance()->StopFromId(id);
}

int AudioManager::PlayUI(const Ref<AudioEvent>& ev, bool checkTime, const Ref<SceneObject>& panObject)
{
    // The guard is consulted, and its time recorded, only with checkTime, so plays without it do
    // not hold back later ones.
    if (!ev || (checkTime && !PassesRepeatGuard(ev->Object()->Name())))
        return NoSound;

    // The holder takes the event's name, which is what StopFromName searches for.
    const Ref<SceneObject> holder = SceneObject::Create(ev->Object()->Name(), instanceRoot);
    const Ref<AudioEmitter> emitter = holder->AddComponent<AudioEmitter>();
    emitter->usePan = panObject != nullptr;
    emitter->panObject = panObject;
    emitter->Play(ev);
    activeEmitters.Add(holder->InstanceId(), emitter);
    return holder->InstanceId();
}

int AudioManager::PlayFromAudioBank(std::string_view key)
{
    return PlayUI(registeredAudioBanks.Get(base::ToLower(key)));
}

void AudioManager::PlayEmitter(const Ref<AudioEmitter>& ae)
{
    if (ae)
        ae->Play();
}

void AudioManager::StopFromId(int id)
{
    if (const Ref<AudioEmitter> emitter = activeEmitters.Get(id))
        emitter->Stop();
}

void AudioManager::StopFromName(std::string_view name)
{
    for (const auto& [id, emitter] : activeEmitters) {
        // Stops only the first match; other plays of the same event go on.
        if (emitter && emitter->Object()->Name() == name) {
            emitter->Stop();
            return;
        }
    }
}

void AudioManager::LoadAudioBank(std::string_view id)
{
    const Ref<SceneObject> holder = AssetManager::Instance()->LoadAsset(BankTemplateId(id), AssetStorage::PERMANENT);
    const Ref<AudioBank> bank = holder ? holder->GetComponent<AudioBank>() : nullptr;
    if (!bank)
        return;
    // Bank "Battle" with entry "Hit" is stored as "battle_hit", and PlayFromAudioBank lowers its
    // key in the same way.
    for (const AudioBank::AudioBankInfo& entry : bank->Entries())
        registeredAudioBanks.TryAdd(base::ToLower(id) + "_" + base::ToLower(entry.id), entry.audioEvent);
}

void AudioManager::UnloadAudioBank(std::string_view id)
{
    const std::string mark = base::ToLower(id) + "_";
    registeredAudioBanks.RemoveIf(
        [&](const std::string& key, const Ref<AudioEvent>&) { return base::Contains(key, mark); });
    AssetManager::Instance()->UnloadAsset(BankTemplateId(id));
}

void AudioManager::SetVolume(AudioType at, float vol)
{
    userVolume.at(static_cast<size_t>(at)) = vol;
    // Applies the new volume at once, which also ends a mute of this category.
    ToggleMute(false, at);
}

void AudioManager::ToggleMute(bool mute)
{
    for (const AudioType type : EnumValues<AudioType>())
        ToggleMute(mute, type);
}

void AudioManager::ToggleMute(bool mute, AudioType cat)
{
    // Muting leaves userVolume alone, so a category at 0.6 goes to 0 and comes back to 0.6.
    if (const Ptr<AudioCategory> category = CategoryOf(cat))
        category->SetVolumeScalar(mute ? 0 : GetVolume(cat));
}

void AudioManager::SetDuckMultiplier(AudioType at, float vol, float seconds)
{
    if (const Ptr<AudioCategory> category = CategoryOf(at))
        category->SetDuckMultiplier(vol, seconds);
}

void AudioManager::OnCreated()
{
    // Reuses a root that is already in the scene, so there is no second one beside it.
    instanceRoot = SceneObject::Find(InstanceRootName);
    if (!instanceRoot)
        instanceRoot = SceneObject::Create(InstanceRootName);
    instanceRoot->KeepAcrossScenes();
    // Otherwise there are no music and ambience players and no categories: requests for streams
    // end early, and volumes are stored without being applied.
    if (Setup::fromMenu)
        CreateMixAndPlayers();
}

void AudioManager::Tick()
{
    // One a frame, which spreads the cost of a burst of sounds.
    for (const auto& [id, emitter] : activeEmitters) {
        // Until this removal IsAudioEmitterPlaying still reports true for the id. The return also
        // ends the loop before it could go on over a changed map.
        if (emitter && !emitter->GetIsPlaying()) {
            Destroy(emitter->Object());
            activeEmitters.Remove(id);
            return;
        }
    }
}

Ref<SceneObject> AudioManager::CreateLasting(std::string_view templateId, std::string name)
{
    const Ref<SceneObject> original = AssetManager::Instance()->LoadAsset(templateId, AssetStorage::PERMANENT);
    if (!original)
        return nullptr;
    const Ref<SceneObject> copy = Instantiate(original);
    copy->SetName(std::move(name));
    copy->KeepAcrossScenes();
    return copy;
}

void AudioManager::CreateMixAndPlayers()
{
    mixInstance = CreateLasting("audio_bundle/audio_mix.prefab", "Audio_Mix");
    // The list has to follow the order of AudioType, since CategoryOf uses the enum value as its
    // index: MUSIC is 2 and takes the third category.
    if (const Ref<AudioMix> mix = mixInstance ? mixInstance->GetComponent<AudioMix>() : nullptr)
        audioCategories = mix->AudioCategories();
    ambientInstance = CreateLasting("audio_bundle/audio_ambientplayer.prefab", "Audio_AmbientPlayer");
    musicInstance = CreateLasting("audio_bundle/audio_musicplayer.prefab", "Audio_MusicPlayer");

    uiEmitter = SceneObject::Create("UI_AudioEmitter")->AddComponent<AudioEmitter>();
    uiEmitter->m_PlayMode = AudioEmitter::PlayMode::Breadcrumb;
    uiEmitter->Object()->KeepAcrossScenes();
}

bool AudioManager::PassesRepeatGuard(const std::string& eventName)
{
    const float now = engine::Time::Real();
    const float* last = lastPlayedAudio.Find(eventName);
    const bool passes = !last || now - *last >= RepeatGuardSeconds;
    // Refused requests are recorded too. Requests at 0, 0.3 and 0.6 seconds play only the first,
    // as each later one comes 0.3 after the one before; a request at 1.0 plays again.
    lastPlayedAudio.Set(eventName, now);
    return passes;
}

Ptr<AudioCategory> AudioManager::CategoryOf(AudioType type) const
{
    const int index = static_cast<int>(type);
    return audioCategories.HasIndex(index) ? audioCategories[index] : nullptr;
}
