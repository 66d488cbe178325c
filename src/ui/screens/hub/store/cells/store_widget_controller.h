#pragma once

#include "ui/screens/hub/store/cells/product_cell.h"

namespace UI {

/// A product in the store's list, or in the popup that sells it.
class StoreWidgetController : public ProductCell {
public:
    static void Describe(base::Type<StoreWidgetController>& type);

    void Refresh() override { ShowEntry(CardViewContainer); }

private:
    void OpenCheckout() override;
};

}  // namespace UI

using UI::StoreWidgetController;
