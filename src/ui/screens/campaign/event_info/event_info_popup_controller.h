#pragma once

#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/campaign/event_info/event_info_cell_controller.h"

namespace UI {

/// Explains the rules of an event or of the arena.
class EventInfoPopupController : public WindowController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<EventInfoPopupController>& type);

    static void Open(std::string eventId);

    /// Shows the rows whose ids begin with `eventId`.
    void Init(std::string eventId);
    void SetUpEventInfo();

    int CellCount() override { return _cellConfigs.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

private:
    void OnCreated() override;

    Ref<engine::Text> _HeaderText;
    Ref<ScrollView> _RainbowScrollView;
    std::string _eventId;
    List<EventInfoCellController::Config> _cellConfigs;
};

}  // namespace UI

using UI::EventInfoPopupController;
