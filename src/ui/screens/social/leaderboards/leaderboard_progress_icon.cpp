/*
 * Shows a movement as an arrow with a number, or as a separate icon when there is none. It works
 * with all three parts bound, and otherwise changes nothing.
 */
#include "ui/screens/social/leaderboards/leaderboard_progress_icon.h"

#include "base/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace UI {

void LeaderboardProgressIcon::Describe(base::Type<LeaderboardProgressIcon>& type)
{
    type.Base<Component>()
        .OptionalField("_EqualIcon", &LeaderboardProgressIcon::_EqualIcon)
        .OptionalField("_ProgressIcon", &LeaderboardProgressIcon::_ProgressIcon)
        .OptionalField("_ProgressNumber", &LeaderboardProgressIcon::_ProgressNumber);
}

void LeaderboardProgressIcon::SetProgressValue(int progress)
{
    if (!_EqualIcon || !_ProgressIcon || !_ProgressNumber)
        return;
    _EqualIcon->Object()->SetActive(progress == 0);
    _ProgressIcon->Object()->SetActive(progress != 0);
    _ProgressNumber->Object()->SetActive(progress != 0);
    if (progress == 0)
        return;

    // The theme must define both colours, as `value()` needs a result.
    const Color color = engine::Theme::FindColor(progress > 0 ? "good" : "bad").value();
    _ProgressIcon->SetColor(color);
    // A movement of 3 turns the arrow upwards and shows "3"; -2 leaves it pointing down and shows
    // "2". The scale is set both ways, because the icon may have shown a rise before.
    _ProgressIcon->Object()->SetLocalScale(progress > 0 ? _invertScale : Vec3(1));
    _ProgressNumber->SetColor(color);
    _ProgressNumber->SetText(std::to_string(std::abs(progress)));
}

}  // namespace UI
