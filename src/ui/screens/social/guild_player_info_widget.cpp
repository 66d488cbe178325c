/*
 * Fills whichever of the four bound widgets the template has, and finds the guild's badge with a
 * fallback. Each widget is checked by itself, so one that is missing does not keep the others from
 * being set.
 */
#include "ui/screens/social/guild_player_info_widget.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"

using namespace ConstantsManager;

namespace UI {

void GuildPlayerInfoWidget::Describe(base::Type<GuildPlayerInfoWidget>& type)
{
    type.OptionalField("_PlayerUsernameTxt", &GuildPlayerInfoWidget::_PlayerUsernameTxt)
        .OptionalField("_GuildNameTxt", &GuildPlayerInfoWidget::_GuildNameTxt)
        .OptionalField("_GuildIcon", &GuildPlayerInfoWidget::_GuildIcon)
        .OptionalField("_TrophyCountTxt", &GuildPlayerInfoWidget::_TrophyCountTxt);
}

void GuildPlayerInfoWidget::Init(
    const std::string& name, const std::string& guildName, const std::string& guildIconId, int trophies)
{
    if (_PlayerUsernameTxt)
        _PlayerUsernameTxt->SetText(name);
    // A player without a guild gets a localized phrase rather than a blank.
    if (_GuildNameTxt)
        _GuildNameTxt->SetText(guildName.empty() ? Localize("ID_17_NO_GUILD") : guildName);
    if (_TrophyCountTxt && trophies != NoTrophies)
        _TrophyCountTxt->SetText(std::to_string(trophies));
    if (_GuildIcon)
        _GuildIcon->SetSprite(Badge(guildIconId));
}

Ptr<engine::Sprite> GuildPlayerInfoWidget::Badge(const std::string& guildIconId)
{
    const auto badge = UIManager::LoadSprite(CM::GUILDS_ICONS_DIR + guildIconId);
    // An id whose sprite fails to load ends here, so an unknown guild icon still shows a badge.
    // Being static, the lookup needs no widget.
    return badge ? badge : UIManager::LoadSprite(CM::GUILDS_ICON_DEFAULT);
}

}  // namespace UI
