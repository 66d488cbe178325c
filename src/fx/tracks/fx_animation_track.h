#pragma once

#include "engine/animation/clip_player.h"
#include "fx/core/fx_track.h"

/// Shows a template with a `ClipPlayer`, whose clip follows the effect's time instead of playing by itself.
class FXAnimationTrack : public FXTrack {
public:
    static void Describe(base::Type<FXAnimationTrack>& type);

    void Reset() override;
    void Initialize() override;

    bool IsPlaying() const { return isAnimPlaying; }
    void StopAndCleanUpAnimation();

    bool isAnimPlaying = false;
    /// Destroys the instance one clip length after it was made.
    bool destroyOnAnimFinish = false;

protected:
    std::string_view MainEventId() const override { return "FXPlayAnimationEvent"; }

private:
    Ref<engine::ClipPlayer> _anim;
};
