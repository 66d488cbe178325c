#pragma once

#include "progression/inventory_manager.h"
#include "ui/screens/social/chests/pvp_chest_config.h"

namespace UI {

/// Lays the player's chests into the slots: as this device remembers them, or afresh where that no longer fits the
/// inventory. It keeps the stored records up to date.
class PVPChestArrangement {
public:
    using Slots = List<Ptr<PVPChestConfig>>;

    /// One entry a slot; empty for a slot without a chest.
    static Slots Arrange(const InventoryManager::PVPChestsConfig& chests, int slotCount);

private:
    PVPChestArrangement(const InventoryManager::PVPChestsConfig& chests, int slotCount);

    /// Both are false when the records are out of step.
    bool RestoreRecorded();
    bool PlaceNewcomers();
    void LayOutInOrder();

    Ptr<PVPChestConfig> Judge(const Ptr<Product>& chest, int slot);
    void Place(const Ptr<Product>& chest, int slot);

    InventoryManager::PVPChestsConfig _chests;
    List<Ptr<Product>> _unplaced;
    Slots _slots;
    /// The timer belongs to another slot. The token cannot tell, since it names a product, which several may hold.
    bool _locked = false;
};

}  // namespace UI
