/*
 * Decides which mix sets the level of each category. Activation and deactivation arrive as
 * messages or direct calls; m_AudioMixes lists the registered mixes, and m_AudioCategoryTrackers
 * records the holder of each category. Any change of holder goes through HandOver, which starts
 * the volume transition, and UpdateAudioCategories moves the transitions on.
 */
#include "presentation/audio/audio_mixer.h"

#include "core/components/persistent.h"
#include "core/messenger.h"
#include "presentation/audio/audio_messages.h"
#include "presentation/audio/utilities.h"

using Activation = Messenger<Ref<AudioMix>>;
using Deactivation = Messenger<Ref<AudioMix>, bool>;

void AudioMixer::SetUp()
{
    if (Exists())
        return;
    const Ref<SceneObject> object = SceneObject::Create("AudioMixer");
    object->AddComponent<Persistent>();
    object->AddComponent<AudioMixer>();
}

Ref<SceneObject> AudioMixer::GetObject()
{
    // Makes sure that Instance() is there, so a message can be sent before anyone has set up the
    // mixer.
    SetUp();
    return Instance()->Object();
}

void AudioMixer::ActivateAudioMix(const Ref<AudioMix>& mix, bool useTransitionTime)
{
    if (!mix)
        return;
    RegisterAudioMix(mix);
    // Read before Activate raises the count: only the step from 0 to 1 changes levels, and later
    // activations just count.
    const bool wasActive = mix->GetIsActive();
    mix->Activate();
    if (wasActive)
        return;

    for (const Ptr<AudioCategory>& category : mix->AudioCategories()) {
        const Ref<AudioMix> holder = m_AudioCategoryTrackers.Get(category);
        // On equal priority the present holder stays.
        if (!holder || mix->Priority() < holder->Priority())
            HandOver(category, mix, useTransitionTime ? mix->FadeInTime() : 0);
    }
}

void AudioMixer::DeactivateAudioMix(const Ref<AudioMix>& mix, bool force, bool useTransitionTime)
{
    if (!mix || !mix->GetIsActive())
        return;
    // Must come before the search for a successor, which passes over inactive mixes and so cannot
    // pick this one again.
    mix->Deactivate(force);
    if (mix->GetIsActive())
        return;

    for (const auto& [category, holder] : m_AudioCategoryTrackers) {
        // Only categories that this mix holds change hands. If a mix of priority 1 took a category
        // from an active one of priority 2, it now returns there over the leaving mix's fade-out
        // time.
        if (holder == mix)
            RemoveAudioMixForAudioCategory(category, useTransitionTime ? mix->FadeOutTime() : 0);
    }
    UnregisterAudioMix(mix);
}

void AudioMixer::ReapplyAudioMix(const Ref<AudioMix>& mix)
{
    // Forced and without fades, so changed settings apply at once. The count ends at 1, whatever
    // it was before.
    DeactivateAudioMix(mix, true, false);
    ActivateAudioMix(mix, false);
}

void AudioMixer::RegisterAudioMix(const Ref<AudioMix>& mix)
{
    if (!mix || !m_AudioMixes.AddUnique(mix))
        return;
    for (const Ptr<AudioCategory>& category : mix->AudioCategories())
        RegisterAudioCategory(category);
}

void AudioMixer::RemoveAudioMixForAudioCategory(const Ptr<AudioCategory>& category, float transitionTime)
{
    HandOver(category, GetHighestPriorityActiveAudioMixForAudioCategory(category), transitionTime);
}

Ref<AudioMix> AudioMixer::GetHighestPriorityActiveAudioMixForAudioCategory(const Ptr<AudioCategory>& category) const
{
    Ref<AudioMix> best;
    for (const Ref<AudioMix>& mix : m_AudioMixes) {
        const bool claims = mix && mix->GetIsActive() && mix->AudioCategories().Contains(category);
        // The strict comparison lets the mix that comes first in the list win a tie.
        if (claims && (!best || mix->Priority() < best->Priority()))
            best = mix;
    }
    return best;
}

void AudioMixer::UpdateAudioCategories()
{
    // Categories without a holder are updated too, so their return to full volume can finish.
    for (const auto& [category, holder] : m_AudioCategoryTrackers)
        category->UpdateLerpers(engine::Time::Delta());
}

void AudioMixer::OnCreated()
{
    Activation::AddListener(Object(), AudioMessages::ActivateAudioMix, {this, &AudioMixer::OnActivateAudioMix});
    Deactivation::AddListener(Object(), AudioMessages::DeactivateAudioMix, {this, &AudioMixer::OnDeactivateAudioMix});
}

void AudioMixer::OnDestroyed()
{
    // Walks a copy, because DeactivateAudioMix unregisters mixes along the way.
    for (const Ref<AudioMix>& mix : List(m_AudioMixes))
        DeactivateAudioMix(mix, true, false);
    Activation::RemoveListener(Object(), AudioMessages::ActivateAudioMix, {this, &AudioMixer::OnActivateAudioMix});
    Deactivation::RemoveListener(
        Object(), AudioMessages::DeactivateAudioMix, {this, &AudioMixer::OnDeactivateAudioMix});
}

void AudioMixer::HandOver(const Ptr<AudioCategory>& category, const Ref<AudioMix>& mix, float transitionTime)
{
    // With no mix left the category goes back to a scalar of 1. The empty holder is still
    // recorded, which keeps the category among those that are updated.
    category->SetVolumeScalar(mix ? Utilities::VolumeDecibelsToScalar(mix->VolumeDB()) : 1, transitionTime);
    m_AudioCategoryTrackers.Set(category, mix);
}
