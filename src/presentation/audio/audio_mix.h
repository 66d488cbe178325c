/*
 * Holds the settings of a mix and a count of its activations. The setters only store values; the
 * mixer reads them when it hands a category over, so changing an active mix takes effect at the
 * next handover or through AudioMixer::ReapplyAudioMix.
 */
#pragma once

#include "engine/scene/component.h"
#include "presentation/audio/audio_category.h"
#include "presentation/audio/audio_constants.h"

/// A level for some categories, which holds while the mix is active and no more important one claims them.
class AudioMix : public Component {
public:
    static void Describe(base::Type<AudioMix>& type);

    /// These only count; `AudioMixer` applies a mix.
    void Activate() { ++m_ReferenceCount; }
    // Takes back one activation, or all of them with force.
    void Deactivate(bool force);
    bool GetIsActive() const { return m_ReferenceCount > 0; }

    bool ActivateAtStart() const { return m_ActivateAtStart; }
    void SetActivateAtStart(bool activate) { m_ActivateAtStart = activate; }
    const List<Ptr<AudioCategory>>& AudioCategories() const { return m_AudioCategories; }
    void SetAudioCategories(List<Ptr<AudioCategory>> categories) { m_AudioCategories = std::move(categories); }
    float VolumeDB() const { return m_VolumeDB; }
    void SetVolumeDB(float decibels) { m_VolumeDB = decibels; }
    /// The lower number wins.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority);
    float FadeInTime() const { return m_FadeInTime; }
    // A negative time becomes 0, which means no fade.
    void SetFadeInTime(float seconds) { m_FadeInTime = std::max(seconds, 0.0f); }
    float FadeOutTime() const { return m_FadeOutTime; }
    void SetFadeOutTime(float seconds) { m_FadeOutTime = std::max(seconds, 0.0f); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    bool m_ActivateAtStart = true;
    List<Ptr<AudioCategory>> m_AudioCategories;
    // Used for every category in the list while this mix holds it.
    float m_VolumeDB = 0;
    int m_Priority = AudioConstants::s_PriorityDefault;
    float m_FadeInTime = 0;
    float m_FadeOutTime = 0;
    // Above 0 the mix is active, so several users can share it and the last to leave ends it.
    int m_ReferenceCount = 0;
};
