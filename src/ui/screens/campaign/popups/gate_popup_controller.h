/*
 * Declares a popup that is also the data source of its own scroll view: the view asks it for the
 * number, template and content of the cells, and all rows come from one list.
 */
#pragma once

#include "base/event.h"
#include "client/data/model/store/inventory.h"
#include "client/data/tables/progress/campaign_data.h"
#include "ui/framework/widgets/scrolling/i_scroll_view_delegate.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Image;
class Sprite;
class Text;
}

namespace QEL::Stavik::UI {
class ScrollView;
}

namespace UI {

class ButtonBaseController;

/// Shows what a gate asks for, and unlocks it when the player holds it all.
class GatePopupController : public WindowController, public IScrollViewDelegate {
public:
    struct RequiredItemConfig {
        std::string ID;
        // Null when the item isn't in the item table.
        Ptr<engine::Sprite> ItemIcon;
        /// Held and needed, as "2/3".
        std::string Progress;
        bool Complete = false;
    };

    static void Describe(base::Type<GatePopupController>& type);

    void Init(const Ptr<CampaignData>& campaignData, Delegate<> onUnlock);
    void OnUnlock();

    // Zero until the inventory has arrived, so SetCell isn't needed before there are rows.
    int CellCount() override { return _reqItems.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<QEL::Stavik::UI::ScrollView> ScrollView;
    Ref<engine::Image> Presenter;
    Ref<engine::Text> Description;
    Ref<ButtonBaseController> UnlockButton;

private:
    void ShowRequirements(const Inventory& inventory);

    Ptr<CampaignData> _campaignData;
    // Runs once the gate has been completed without an error, before the popup closes.
    Delegate<> _onUnlock;
    // Replaced as a whole by ShowRequirements, in the order of the gate's requirements. A cell's
    // index is an index into it.
    List<RequiredItemConfig> _reqItems;
};

}  // namespace UI
