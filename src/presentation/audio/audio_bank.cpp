/*
 * Describes the stored form of a bank and joins its list with the events found on its children.
 */
#include "presentation/audio/audio_bank.h"

#include "base/type.h"

void AudioBank::AudioBankInfo::Describe(base::Type<AudioBankInfo>& type)
{
    type.Field("id", &AudioBankInfo::id).Field("audioEvent", &AudioBankInfo::audioEvent);
}

void AudioBank::Describe(base::Type<AudioBank>& type)
{
    type.Base<Component>().Field("audiobankList", &AudioBank::audiobankList);
}

List<AudioBank::AudioBankInfo> AudioBank::Entries() const
{
    List<AudioBankInfo> entries = audiobankList;
    // Keys are not compared, so a child named like a listed id adds a second entry after the
    // listed one.
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (const Ref<AudioEvent> event = child->GetComponent<AudioEvent>())
            entries.Add({child->Name(), event});
    }
    return entries;
}
