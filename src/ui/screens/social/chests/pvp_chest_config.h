#pragma once

#include "base/numbers.h"
#include "base/type.h"
#include "client/data/model/store/product.h"

namespace UI {

/// The numbers are stored on the device. `LOCKED` waits for another chest, which is being unlocked or is ready.
enum class PVPChestState { EMPTY, IDLE, OPENING, LOCKED, READY };

/// What one slot holds; also known as `PVPChestSlotController::Config`.
struct PVPChestConfig {
    int FullPrice() const { return base::ToInt(Product->Price); }
    std::string UnlockTime() const { return std::to_string(Product->TokenRefresh) + "h"; }

    PVPChestState State = PVPChestState::EMPTY;
    /// For an `OPENING` chest, when it is ready. While it is positive, the chest is bought as a timed one.
    int Countdown = 0;
    Ptr<::Product> Product;
    int Slot = 0;
};

}  // namespace UI
