#pragma once

#include "client/data/model/store/inventory.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// A stack in the satchel. A tap offers to sell from it.
class InventoryWidgetController : public ScrollViewCell {
public:
    static void Describe(base::Type<InventoryWidgetController>& type);

    void Init(const Ptr<InventoryItem>& item);
    void OnClick();
    void PopupEnabled() { _popupOpen = true; }
    void PopupDisabled() { _popupOpen = false; }

    Ref<engine::Image> Icon;
    Ref<engine::Text> Name;
    Ref<engine::Text> Amount;

private:
    void OnDestroyed() override;

    Ptr<InventoryItem> _data;
    bool _popupOpen = false;
};

}  // namespace UI
