#include "ui/screens/social/guilds/guild_info_popup_controller.h"

#include "base/not_built.h"
#include "base/type.h"

namespace UI {

REGISTER_TYPE(GuildInfoPopupController);

void GuildInfoPopupController::Init(const Ptr<Guild>&, std::function<void(Ptr<Guild>)>)
{
    NOT_BUILT();
}

}  // namespace UI
