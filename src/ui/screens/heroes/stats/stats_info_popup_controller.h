/*
 * Declares a window that is its own scroll view delegate and serves one row for each entry of
 * `_stats`.
 */
#pragma once

#include "client/data/tables/battle/stat_data.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

/// Explains what each statistic does. It needs no `Init`.
class StatsInfoPopupController : public WindowController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<StatsInfoPopupController>& type);

    int CellCount() override { return _stats.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

protected:
    void OnCreated() override;

private:
    Ref<ScrollView> StatsScrollView;
    // Set in `OnCreated`; a row's index is its position here, so the order is that of the rows.
    List<Ptr<StatInfo>> _stats;
};

}  // namespace UI

using UI::StatsInfoPopupController;
