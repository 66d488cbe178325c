/*
 * Declares a popup that is both the window and the data source of its list; Init must supply the
 * callback and the rows before a choice can be made.
 */
#pragma once

#include "base/delegate.h"
#include "client/data/tables/localization_data.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

/// The picker of a guild's location, with an any-location row first for a search.
class GuildsLocationSelectionController : public WindowController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<GuildsLocationSelectionController>& type);

    void Init(Delegate<Ptr<LocalizationData>> onLocationSelected, bool allowAny);
    void SelectLocation(int index);

    int CellCount() override;
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

private:
    void OnCreated() override;

    Ref<ScrollView> _Scrollview;
    // A cell's index is an index into this list, including the row for any location.
    List<Ptr<LocalizationData>> _locations;
    Delegate<Ptr<LocalizationData>> _onLocationSelected;
};

}  // namespace UI
