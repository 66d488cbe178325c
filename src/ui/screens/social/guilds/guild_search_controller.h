#pragma once

#include <optional>

#include "base/delegate.h"
#include "client/data/model/progress/guild.h"
#include "client/data/tables/localization_data.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace engine {
class Text;
}

namespace UI {

class ArrowListSelectorWidget;
class ArrowNumberSelectorWidget;
class TextInputWidgetController;

/// The guild search: a name, member bounds, a trophy floor, a location and whether it can be joined; then the guilds
/// found. Its results and location outlive a change of tab.
class GuildSearchController : public Component, public IScrollViewDelegate {
public:
    static void Describe(base::Type<GuildSearchController>& type);

    /// At each showing of its tab. Without `onJoin` the guilds found cannot be joined.
    void Init(Delegate<Ptr<Guild>> onJoin);

    void OnClickSearch();
    void OnBrowseLocation();
    void OnMinChanged();
    void OnMaxChanged();
    void SelectLocation(const Ptr<LocalizationData>& data);

    int CellCount() override;
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<TextInputWidgetController> GuildName;
    Ref<ArrowNumberSelectorWidget> MinMembers;
    Ref<ArrowNumberSelectorWidget> MaxMembers;
    Ref<ArrowNumberSelectorWidget> MinPoints;
    Ref<ArrowListSelectorWidget> CanJoin;
    Ref<engine::Text> GuildLocationText;
    Ref<ScrollView> GuildsList;
    Ref<SceneObject> NotFoundGroup;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void ShowNotFound(bool shown);

    List<Ptr<Guild>> _guilds;
    Delegate<Ptr<Guild>> _onJoin;
    bool _serverDone = true;
    /// An answer has come, so an empty list is the filters' doing.
    bool _searched = false;
    std::optional<std::string> _locationSelected;
    /// Its text, for the name of the location chosen.
    std::string _locationName;
    Ref<engine::Text> _noResultsText;
};

}  // namespace UI
