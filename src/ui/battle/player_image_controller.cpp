/*
 * Plays a hero's portrait: an idle or focus clip at rest, and a cast or hit clip as a passing
 * reaction. `_focus` remembers which resting clip is due, and `_reaction` is the routine that
 * plays the passing one and then returns to rest. `Init` must load the poses first.
 */
#include "ui/battle/player_image_controller.h"

#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/animator_extension.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "ui/battle/actor_display.h"
#include "ui/framework/assets/ui_manager.h"

namespace CM = ConstantsManager::CM;

namespace UI {

void PlayerImageController::Describe(base::Type<PlayerImageController>& type)
{
    type.Base<Component>()
        .Field("ImageAnim", &PlayerImageController::ImageAnim)
        .Field("Idle", &PlayerImageController::Idle)
        .Field("Blink", &PlayerImageController::Blink)
        .Field("Hit", &PlayerImageController::Hit)
        .Field("Focus", &PlayerImageController::Focus)
        .Field("Casting", &PlayerImageController::Casting);
}

void PlayerImageController::Init(const std::string& name)
{
    const auto pose = [&name](std::string_view ending) {
        // The pose's ending follows the name, so "_hit" gives the hit sprite and an empty ending
        // the plain portrait.
        return UIManager::LoadSprite(fmt::format("{}{}{}{}", CM::PORTRAITS_DIR, CM::PROFILE_ICON_PREFIX, name, ending));
    };
    Idle->SetSprite(pose(""));
    Blink->SetSprite(pose("_blink"));
    Hit->SetSprite(pose("_hit"));
    Focus->SetSprite(pose("_focus"));
    Casting->SetSprite(pose("_casting"));
    SetIdleState();
}

void PlayerImageController::SetFocus(bool focus)
{
    _focus = focus;
    // During a reaction only the flag changes, so the hit or cast is not cut short; its end picks
    // the right resting clip.
    if (!_reaction.IsRunning())
        SetIdleState();
}

void PlayerImageController::TriggerCast()
{
    React(CM::CLIP_PROFILE_CASTING);
}

void PlayerImageController::TriggerHit()
{
    React(CM::CLIP_PROFILE_HIT);
}

void PlayerImageController::SetIdleState()
{
    ActorDisplay::Replay(ImageAnim, _focus ? CM::CLIP_PROFILE_FOCUS : CM::CLIP_PROFILE_IDLE);
}

void PlayerImageController::React(std::string clip)
{
    // The earlier reaction is stopped first, so that its callback does not bring back the resting
    // clip in the middle of the new one. The latest trigger wins.
    _reaction.Stop();
    ImageAnim->Stop();
    _reaction
        = StartRoutine(AnimatorExtension::PlayWithCallback(ImageAnim, std::move(clip), [this] { SetIdleState(); }));
}

}  // namespace UI
