#pragma once

#include "engine/scene/component.h"

/// What both kinds of jukebox share: they restart on request, and follow the music mute.
class AudioJukeboxBase : public Component {
public:
    static void Describe(base::Type<AudioJukeboxBase>& type);

    virtual void Mute(bool doMute) = 0;
    virtual void OnRestart() = 0;
    void OnMuteAudioJukebox(bool doMute, bool onlyIfIsForMusic);

    bool m_IsForMusic = true;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
};
