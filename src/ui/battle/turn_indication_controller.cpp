/*
 * Announces a turn by playing the banner's clip, setting its caption and swapping its image.
 * Caption and image both depend on whether the actor's OwnerID is the player's. The sprite is
 * taken from the Image component of a prefab that is loaded by path.
 */
#include "ui/battle/turn_indication_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "client/data/constants/loc_constants.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"

namespace LocConstants = ConstantsManager::LocConstants;

void TurnIndicationController::Describe(base::Type<TurnIndicationController>& type)
{
    type.Base<Component>()
        .Field("TurnStartAnimation", &TurnIndicationController::TurnStartAnimation)
        .Field("TurnText", &TurnIndicationController::TurnText)
        .Field("TurnBannerImage", &TurnIndicationController::TurnBannerImage);
}

std::string TurnIndicationController::GetBannerPathFromOwnerID(std::string_view ownerID)
{
    // Every id other than Owners::Player gets the opponent's banner, so there is no error case
    // here.
    return ownerID == Owners::Player ? "UI/CommonIcons/PVP/pvp_header_banner_player"
                                     : "UI/CommonIcons/PVP/pvp_header_banner_opponent";
}

void TurnIndicationController::UpdateAndPlay(const Ref<ActorController>& actor)
{
    TurnStartAnimation->Play("TurnAnim");
    TurnText->SetLabel(actor->OwnerID == Owners::Player ? LocConstants::CALLOUT_BATTLE_YOUR_TURN
                                                        : LocConstants::CALLOUT_BATTLE_OPPONENTS_TURN);

    // The image comes last: if the prefab or its Image is missing, an error is logged, the banner
    // keeps its earlier sprite, and clip and caption have already been set.
    const Ref<SceneObject> banner = UIManager::LoadPrefab(GetBannerPathFromOwnerID(actor->OwnerID), false);
    if (!banner)
        base::LogError("Could not load game object for banner!");
    else if (const auto image = banner->GetComponent<engine::Image>())
        TurnBannerImage->SetSprite(image->GetSprite());
    else
        base::LogError("Could not get image component from turn banner game object!");
}
