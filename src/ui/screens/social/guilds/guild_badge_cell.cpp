/*
 * Shows one guild badge by its icon id and hands that id to a callback when tapped. Init must come
 * before any tap, because it supplies both the id and the callback.
 */
#include "ui/screens/social/guilds/guild_badge_cell.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "engine/ui/image.h"
#include "ui/framework/assets/ui_manager.h"

using namespace ConstantsManager;

namespace UI {

void GuildBadgeCell::Describe(base::Type<GuildBadgeCell>& type)
{
    type.Base<ScrollViewCell>()
        .OptionalField("_Icon", &GuildBadgeCell::_Icon)
        .Method("OnClickBadge", &GuildBadgeCell::OnClickBadge);
}

void GuildBadgeCell::Init(const std::string& iconId, Delegate<std::string> onClickBadge)
{
    _iconId = iconId;
    _onClickBadge = std::move(onClickBadge);
    // The id and the callback are stored by now, so a cell without an icon still answers taps.
    if (!_Icon)
        return;
    if (const auto badge = UIManager::LoadSprite(CM::GUILDS_ICONS_DIR + iconId))
        _Icon->SetSprite(badge);
}

void GuildBadgeCell::OnClickBadge()
{
    _onClickBadge(_iconId);
}

}  // namespace UI
