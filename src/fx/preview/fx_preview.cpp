/*
 * Drives an FX for a tool: Play builds its assets, Refresh advances it, and Stop resets it and
 * destroys the assets. The effect must be set before Play or Stop.
 */
#include "fx/preview/fx_preview.h"

#include "base/type.h"
#include "fx/core/fx_globals.h"

void FXPreview::Describe(base::Type<FXPreview>& type)
{
    type.Base<Component>()
        .Field("fx", &FXPreview::fx)
        .Field("animClip", &FXPreview::animClip)
        .OptionalField("FXUIController", &FXPreview::FXUIController);
}

void FXPreview::Play()
{
    isPlaying = true;
    fx->InitializeAssets(0);
    fx->SetFXState(FXBase::FXState::PLAYING);
    if (FXUIController)
        FXUIController->ToggleOccludingObjects(true);
}

void FXPreview::Stop()
{
    isPlaying = false;
    fx->Reset();
    fx->DestroyAssets();
    fx->SetFXState(FXBase::FXState::IDLE);
    FXGlobals::ClearSceneOverrides();
    if (FXUIController)
        FXUIController->ToggleOccludingObjects(false);
}

void FXPreview::Refresh(float dt)
{
    if (!isReady || !fx)
        return;
    if (animClip && fx->targetEntity) {
        // The pose is taken before the effect advances: at time 0.5 with a dt of 0.1, the clip is
        // sampled at 0.5. Parts that the clip does not key stay as they are.
        _pose.Mix(fx->targetEntity, animClip, fx->CurrentTime());
        _pose.Apply(engine::Pose::Unkeyed::Stays);
    }
    fx->UpdateState(dt);
}

void FXPreview::OnDestroyed()
{
    FXGlobals::ClearSceneOverrides();
}
