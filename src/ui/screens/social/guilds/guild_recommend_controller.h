/*
 * Declares the window that joins three tabs under one header and acts as the data source of its
 * own recommended list. The tab handlers all go through ShowView, which keeps the buttons, the
 * groups and _currentView in step.
 */
#pragma once

#include <optional>

#include "client/data/model/progress/guild.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;
class GuildCreateController;
class GuildMainController;
class GuildSearchController;
class UserSearchController;

/// What a player without a guild sees: recommended guilds, the guild search and the player search, and the way to
/// found a guild.
class GuildRecommendController : public WindowController, public IScrollViewDelegate {
public:
    // The values double as indices into _tabButtons and _tabGroups (0, 1 and 2), so a reordering
    // or a new entry must be matched in both lists.
    enum class View { Recommend, GuildSearch, PlayerSearch };

    static void Describe(base::Type<GuildRecommendController>& type);

    // Needed for leaving the guild area and for reporting a new guild, as both are passed to
    // `mainController`.
    void Init(const Ref<GuildMainController>& mainController);

    void OnClickRecommendTab() { ShowView(View::Recommend); }
    void OnClickGuildSearchTab() { ShowView(View::GuildSearch); }
    void OnClickPlayerSearchTab() { ShowView(View::PlayerSearch); }
    void OnClickCreateGuild();
    void OnClickBack();
    /// The player joined or founded `guild`.
    void OnUserAddedToGuild(Ptr<Guild> guild);
    void ShowView(View view);

    int CellCount() override;
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<engine::Text> Header;
    Ref<ButtonBaseController> RecommendButton;
    Ref<ButtonBaseController> GuildSearchButton;
    Ref<ButtonBaseController> PlayerSearchButton;
    Ref<SceneObject> RecommendView;
    Ref<SceneObject> GuildSearchView;
    Ref<SceneObject> PlayerSearchView;
    // The UI:: qualifier is needed because the field has the same name as its type.
    Ref<UI::GuildSearchController> GuildSearchController;
    Ref<UI::UserSearchController> UserSearchController;
    Ref<ScrollView> GuildsList;
    Ref<SceneObject> LoadingThrobber;
    Ref<SceneObject> NotFoundMessage;

private:
    void OnCreated() override;
    void OnStarted() override;

    Ref<GuildMainController> _mainController;
    Ref<GuildCreateController> _createController;
    // The recommended guilds; a cell's index is an index into this list.
    List<Ptr<Guild>> _guilds;
    /// In the order of `View`.
    List<Ref<ButtonBaseController>> _tabButtons;
    List<Ref<SceneObject>> _tabGroups;
    // Empty until the first ShowView, so that even the first tab counts as a change.
    std::optional<View> _currentView;
};

}  // namespace UI
