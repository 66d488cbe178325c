#include "ui/screens/social/guilds/guild_info_popup_controller.h"

#include "base/not_built.h"
#include "base/type.h"
#include "ui/screens/social/guilds/guild_info_display_controller.h"

namespace UI {

REGISTER_TYPE(GuildInfoPopupController);

void GuildInfoPopupController::Describe(base::Type<GuildInfoPopupController>& type)
{
    type.Base<WindowController>();
}

void GuildInfoPopupController::Init(const Ptr<Guild>&, Delegate<Ptr<Guild>>)
{
    NOT_BUILT();
}

}  // namespace UI
