#pragma once

#include "client/services/user_records.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace engine {
class Text;
}

namespace UI {

class ArrowListSelectorWidget;
class ArrowNumberSelectorWidget;
class TextInputWidgetController;

/// The player search: a name, a level floor and whether they are in a guild; then the players found. Its results
/// outlive a change of tab.
class UserSearchController : public Component, public IScrollViewDelegate {
public:
    static void Describe(base::Type<UserSearchController>& type);

    /// At each showing of its tab.
    void Init();
    void OnClickSearch();

    int CellCount() override;
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<TextInputWidgetController> PlayerName;
    Ref<ArrowNumberSelectorWidget> MinPoints;
    Ref<ArrowNumberSelectorWidget> MinMight;
    Ref<ArrowListSelectorWidget> AlreadyInGuild;
    Ref<ScrollView> UserList;
    Ref<SceneObject> NotFoundGroup;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void ShowNotFound(const std::string& text);

    List<Ptr<SearchedUser>> _users;
    bool _serverDone = true;
    Ref<engine::Text> _noResultsText;
};

}  // namespace UI
