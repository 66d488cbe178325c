/*
 * Plays a clip on the object's ClipPlayer when the "TriggerAnimation" broadcast calls in by name.
 * In edit mode, or without a player, the call does nothing.
 */
#include "fx/listeners/fx_animation_listener.h"

#include "base/type.h"
#include "engine/animation/clip_player.h"
#include "fx/core/fx_globals.h"

void FXAnimationListener::Describe(base::Type<FXAnimationListener>& type)
{
    type.Base<Component>().Method("TriggerAnimation", &FXAnimationListener::TriggerAnimation);
}

void FXAnimationListener::TriggerAnimation(std::string animClip)
{
    const Ref<engine::ClipPlayer> player = GetComponent<engine::ClipPlayer>();
    if (player && !FXGlobals::editMode)
        player->Play(animClip.empty() ? player->DefaultName() : animClip);
}
