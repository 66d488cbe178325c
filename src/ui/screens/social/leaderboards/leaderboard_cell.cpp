/*
 * Fills the part of a leaderboard row that does not depend on whether it ranks players or guilds.
 * A derived cell passes place and movement to the base, then decides for itself whether the row is
 * lit. The place text must be bound, while the icons and the colour layer are skipped when absent.
 */
#include "ui/screens/social/leaderboards/leaderboard_cell.h"

#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/social/leaderboards/leaderboard_progress_icon.h"

using namespace ConstantsManager;

namespace UI {
namespace {

constexpr int LastMedalPlace = 3;

}  // namespace

void LeaderboardCell::Describe(base::Type<LeaderboardCell>& type)
{
    type.Base<ScrollViewCell>()
        .Field("_PositionText", &LeaderboardCell::_PositionText)
        .OptionalField("_PositionIcon", &LeaderboardCell::_PositionIcon)
        .OptionalField("_ProgressIcon", &LeaderboardCell::_ProgressIcon)
        .OptionalField("_ColorLayer", &LeaderboardCell::_ColorLayer);
}

void LeaderboardCell::InitBase(int position, int posChange)
{
    _PositionText->SetText(std::to_string(position));
    // A progress icon whose own object is switched off stays untouched.
    if (_ProgressIcon && _ProgressIcon->Object()->IsActiveSelf())
        _ProgressIcon->SetProgressValue(posChange);
    if (!_PositionIcon)
        return;

    // Place 2 loads the prefix followed by "2"; place 4 gets no sprite, and the icon is then
    // hidden.
    const Ptr<engine::Sprite> medal = position <= LastMedalPlace
        ? UIManager::LoadSprite(CM::ICON_LEADERBOARD_PLACE_PREFIX + std::to_string(position))
        : nullptr;
    _PositionIcon->SetSprite(medal);
    _PositionIcon->Object()->SetActive(medal != nullptr);
}

void LeaderboardCell::Highlight(bool on)
{
    if (_ColorLayer)
        _ColorLayer->SetActive(on);
}

}  // namespace UI
