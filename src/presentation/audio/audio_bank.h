#pragma once

#include "presentation/audio/audio_event.h"

/// The sounds that a mode or screen plays by key. The events on its children belong to it, under their objects' names.
class AudioBank : public Component {
public:
    struct AudioBankInfo {
        static void Describe(base::Type<AudioBankInfo>& type);

        std::string id;
        Ref<AudioEvent> audioEvent;
    };

    static void Describe(base::Type<AudioBank>& type);

    /// The listed sounds, then those of the children.
    List<AudioBankInfo> Entries() const;

    List<AudioBankInfo> audiobankList;
};
