#pragma once

#include "engine/animation/pose.h"
#include "fx/core/fx.h"
#include "ui/framework/effects/fx_ui_controller.h"

/// Lets a tool play a general effect outside the game, on the tool's own time.
class FXPreview : public Component {
public:
    static void Describe(base::Type<FXPreview>& type);

    void Play();
    void Stop();
    void Refresh(float dt);

    Ref<FX> fx;
    bool isPlaying = false;
    /// The tool sets it.
    bool isReady = false;
    /// Posed on the effect's target meanwhile.
    Ptr<engine::AnimationClip> animClip;
    Ref<UI::FXUIController> FXUIController;

protected:
    void OnDestroyed() override;

private:
    engine::Pose _pose;
};
