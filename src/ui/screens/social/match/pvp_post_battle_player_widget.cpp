/*
 * Shows one player's outcome after a match: name plate, portrait, result text and stars. Init
 * fills all but the stars, whose count it only stores, so that the owner can start them later with
 * AnimateStars.
 */
#include "ui/screens/social/match/pvp_post_battle_player_widget.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/progress/star_rating_widget_controller.h"
#include "ui/screens/social/guild_player_info_widget.h"

using namespace ConstantsManager;

namespace UI {

namespace {

// The red comes from the material named in the tag, so the text field must interpret rich text.
std::string InRed(const std::string& text)
{
    return Format("<font=\"{0}\" material=\"{1}\">{2}", "CHAPARRALPRO-BOLD SDF", "CHAPARRALPRO-red", text) + "</font>";
}

}  // namespace

void PVPPostBattlePlayerWidget::Describe(base::Type<PVPPostBattlePlayerWidget>& type)
{
    using Self = PVPPostBattlePlayerWidget;
    type.OptionalField("_StarRatingWidget", &Self::_StarRatingWidget)
        .Field("_OutcomeTxt", &Self::_OutcomeTxt)
        .Field("_CharacterImage", &Self::_CharacterImage)
        .OptionalField("_PlayerInfo", &Self::_PlayerInfo);
}

void PVPPostBattlePlayerWidget::Init(bool won, const std::string& name, const std::string& guildName,
    const std::string& guildIconId, int starCount, const std::string& characterId, int trophies)
{
    if (_PlayerInfo)
        _PlayerInfo->Init(name, guildName, guildIconId, trophies);
    // The outcome is part of the sprite's name: the ID "knight" gives "knight_win" or
    // "knight_lose".
    _CharacterImage->SetSprite(UIManager::LoadSprite(CM::WIN_LOSE_ICONS_DIR + characterId + (won ? "_win" : "_lose")));
    _OutcomeTxt->SetText(won ? Localize("ID_CALLOUT_VICTORY") : InRed(Localize("ID_CALLOUT_DEFEAT")));
    // Must be set before AnimateStars, which otherwise shows 0 stars.
    _starCount = starCount;
}

void PVPPostBattlePlayerWidget::AnimateStars(const std::function<void()>& onComplete)
{
    // Without a star widget the callback is run at once, because the caller waits for it before
    // going on.
    if (_StarRatingWidget)
        _StarRatingWidget->SetStarRating(_starCount, onComplete);
    else
        onComplete();
}

}  // namespace UI
