/*
 * Drives a Move through its asset set-up, playing and clean-up for a tool. A move must be set
 * before Play or Stop, and time advances only through Refresh.
 */
#include "fx/preview/fx_move_preview.h"

#include "base/type.h"
#include "fx/core/fx_globals.h"

void FXMovePreview::Describe(base::Type<FXMovePreview>& type)
{
    type.Base<Component>().Field("move", &FXMovePreview::move).Field("previewTarget", &FXMovePreview::previewTarget);
}

void FXMovePreview::Play()
{
    isPlaying = true;
    move->InitializeAssets(0);
    move->SetFXState(FXBase::FXState::PLAYING);
}

void FXMovePreview::Stop()
{
    isPlaying = false;
    move->Stop();
    move->DestroyAssets();
    move->SetFXState(FXBase::FXState::IDLE);
    FXGlobals::ClearSceneOverrides();
}

void FXMovePreview::Refresh(float dt)
{
    if (isReady && move)
        move->UpdateState(dt);
}

// The preview disposes of the move's object along with itself.
void FXMovePreview::OnDestroyed()
{
    FXGlobals::ClearSceneOverrides();
    if (move)
        DestroyImmediate(move->Object());
}
