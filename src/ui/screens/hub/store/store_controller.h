#pragma once

#include "ui/framework/windows/window_controller.h"
#include "ui/screens/hub/store/store_filter.h"

namespace UI {

/// The store: special offers, essence, emeralds, the daily prism shop and the event's shop, a tab each.
class StoreController : public WindowController {
public:
    using StoreFilter = UI::StoreFilter;

    /// Opens the window on that tab.
    static void Open(StoreFilter filter);

    void Init(StoreFilter filter);
};

}  // namespace UI

using UI::StoreController;
