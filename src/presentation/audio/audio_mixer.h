#pragma once

#include "base/ordered_map.h"
#include "engine/scene/singleton.h"
#include "presentation/audio/audio_mix.h"

/// Gives each category to its most important active mix, and moves the categories' factors on every frame.
class AudioMixer : public Singleton<AudioMixer> {
public:
    /// Makes the mixer's object, once.
    static void SetUp();
    static Ref<SceneObject> GetObject();
    static bool Exists() { return Instance() != nullptr; }

    /// Activations are counted: only the first and the last change anything.
    void ActivateAudioMix(const Ref<AudioMix>& mix, bool useTransitionTime);
    void DeactivateAudioMix(const Ref<AudioMix>& mix, bool force, bool useTransitionTime);
    void ReapplyAudioMix(const Ref<AudioMix>& mix);

    void RegisterAudioMix(const Ref<AudioMix>& mix);
    void UnregisterAudioMix(const Ref<AudioMix>& mix) { m_AudioMixes.Remove(mix); }
    /// Only a registered category makes its timed transitions.
    void RegisterAudioCategory(const Ptr<AudioCategory>& category) { m_AudioCategoryTrackers.TryAdd(category, {}); }
    /// Hands the category to the best mix that is left, or else returns it to its own level.
    void RemoveAudioMixForAudioCategory(const Ptr<AudioCategory>& category, float transitionTime);
    /// Of equals, the one that was registered first.
    Ref<AudioMix> GetHighestPriorityActiveAudioMixForAudioCategory(const Ptr<AudioCategory>& category) const;
    void UpdateAudioCategories();

protected:
    void OnCreated() override;
    void Tick() override { UpdateAudioCategories(); }
    void OnDestroyed() override;

private:
    void OnActivateAudioMix(const Ref<AudioMix>& mix) { ActivateAudioMix(mix, true); }
    void OnDeactivateAudioMix(const Ref<AudioMix>& mix, bool force) { DeactivateAudioMix(mix, force, true); }
    void HandOver(const Ptr<AudioCategory>& category, const Ref<AudioMix>& mix, float transitionTime);

    List<Ref<AudioMix>> m_AudioMixes;
    /// The mix that holds each category, if any.
    OrderedMap<Ptr<AudioCategory>, Ref<AudioMix>> m_AudioCategoryTrackers;
};
