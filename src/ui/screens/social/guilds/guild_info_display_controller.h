/*
 * Declares the guild details used both by the feed's info tab and by the popup; Init stores a
 * guild and loads it, and GetGuildInfo loads the stored one again.
 */
#pragma once

#include "client/data/model/progress/guild.h"
#include "client/services/leaderboard_records.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// A guild's details and its ranked members. It reloads the members when one is removed.
class GuildInfoDisplayController : public Component, public IScrollViewDelegate {
public:
    static void Describe(base::Type<GuildInfoDisplayController>& type);

    void Init(const Ptr<Guild>& guild);
    void GetGuildInfo();

    int CellCount() override;
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<ScrollView> MembersList;
    Ref<engine::Image> GuildIcon;
    Ref<engine::Text> GuildName;
    Ref<engine::Text> Message;
    Ref<engine::Text> Score;
    Ref<engine::Text> GuildType;
    Ref<engine::Text> MinTrophies;
    Ref<engine::Text> Location;
    Ref<engine::Text> MemberCount;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMemberKicked();

    // Kept for the reload after a member is removed, and for the icon that each row gets.
    Ptr<Guild> _guild;
    // Backs the scroll view directly, so every change has to be followed by
    // MembersList->SetDirty().
    List<Ptr<GuildLeaderboard>> _members;
    // False only between sending the members request and its answer. It starts as true, so a view
    // that never loaded hides no throbber.
    bool _serverDone = true;
};

}  // namespace UI
