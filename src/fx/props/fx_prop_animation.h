#pragma once

#include "engine/animation/clip_player.h"
#include "fx/props/fx_prop.h"

/// Plays a prop's clip, and removes the prop when that has ended.
class FXPropAnimation : public Component {
protected:
    void OnStarted() override;
    void Tick() override;

private:
    Ref<FXProp> propInfo;
    Ref<engine::ClipPlayer> anim;
};
