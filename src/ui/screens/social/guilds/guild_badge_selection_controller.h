#pragma once

#include "base/delegate.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

/// The picker of a guild's badge: one cell a badge, and a tap chooses it and closes.
class GuildBadgeSelectionController : public WindowController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<GuildBadgeSelectionController>& type);

    void Init(Delegate<std::string> onBadgeSelected);
    void SelectIcon(const std::string& selectedId);

    /// The ids of the badges that a guild may choose, in the bundle's order.
    static List<std::string> AvailableBadges();

    int CellCount() override;
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

private:
    void OnCreated() override;

    Ref<ScrollView> _ScrollView;
    Delegate<std::string> _onBadgeSelected;
    List<std::string> _iconsAvailable;
};

}  // namespace UI
