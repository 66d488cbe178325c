#pragma once

#include "base/delegate.h"
#include "client/data/model/progress/guild.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

class GuildInfoDisplayController;

/// A guild's details and members, with the way to join it.
class GuildInfoPopupController : public WindowController {
public:
    static void Describe(base::Type<GuildInfoPopupController>& type);
    /// Asks for the guild's details behind the busy indicator, and opens them on the popup layer, with no join button;
    /// a guild that the server knows nothing of is told as such. An empty id does nothing.
    static void OpenFor(const std::string& guildId, engine::Component* asker);

    /// Without `onJoin` there is no join button.
    void Init(const Ptr<Guild>& guild, Delegate<Ptr<Guild>> onJoin);
    void OnClickJoin();

    Ref<GuildInfoDisplayController> GuildDisplay;
    Ref<SceneObject> JoinButton;

private:
    Ptr<Guild> _guild;
    Delegate<Ptr<Guild>> _onJoin;
};

}  // namespace UI
