#pragma once

#include "base/delegate.h"
#include "client/data/model/progress/guild.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// A guild's row of the guild lists. A tap opens its details.
class GuildInfoCellController : public ScrollViewCell {
public:
    static void Describe(base::Type<GuildInfoCellController>& type);

    void Init(const Ptr<Guild>& guild, Delegate<Ptr<Guild>> onJoin);
    void OpenGuildInfoPopup();

    Ref<engine::Image> GuildIcon;
    Ref<engine::Text> TrophyCount;
    Ref<engine::Text> MemberCount;
    Ref<engine::Text> GuildName;

private:
    Ptr<Guild> _guild;
    Delegate<Ptr<Guild>> _onJoin;
};

}  // namespace UI
