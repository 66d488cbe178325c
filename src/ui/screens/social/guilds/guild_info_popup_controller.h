#pragma once

#include "client/data/model/progress/guild.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

/// A guild's details and members, with the way to join it.
class GuildInfoPopupController : public WindowController {
public:
    void Init(const Ptr<Guild>& guild, std::function<void(Ptr<Guild>)> onJoin);
};

}  // namespace UI
