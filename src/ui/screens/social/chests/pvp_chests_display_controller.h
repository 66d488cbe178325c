#pragma once

#include "client/data/model/store/inventory.h"
#include "progression/products_manager.h"
#include "ui/screens/social/chests/pvp_chest_slot_controller.h"

namespace UI {

class GlobalTopBarController;

/// The lobby's row of chest slots, and all that can be done with a chest. Only one unlocks at a time.
class PVPChestsDisplayController : public Component {
public:
    static void Describe(base::Type<PVPChestsDisplayController>& type);
    /// What the player reads of a ready chest opened with its token whose answer was lost: it may have opened all the
    /// same, and a purchase's words would be wrong.
    static constexpr auto OpenUnconfirmedMessage = "ID_17_1_PVP_CHEST_OPEN_UNCONFIRMED";
    /// The share of the price that the time left is of the whole unlock.
    static int GetScalingEmeraldCost(const PVPChestConfig& chest);
    /// The token of the chest that is being unlocked, or is ready.
    static Ptr<InventoryToken> TimerToken();

    void Init(const Ref<GlobalTopBarController>& pvpTopBar) { _topBar = pvpTopBar; }
    void Refresh();
    bool AreSlotsFull() const;
    /// Starts the unlock, buys the chest or opens it, as its state allows.
    void ChestActionHandler(const Ptr<PVPChestConfig>& chestConfig, const std::string& rankId);

    Ref<SceneObject> ChestSlotsGroup;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void CreateSlots();
    void StartUnlock(const Ptr<PVPChestConfig>& chest);
    void BuyChestProduct(const Ptr<PVPChestConfig>& chest, const std::string& rankId, int price);
    void OpenChest(const Ptr<PVPChestConfig>& chest, const std::string& rankId);
    /// Holds the screen still, and gives the completion for the request that empties the slot.
    ProductsManager::DropsCompletion BeginOpening(const PVPChestConfig& chest, const std::string& rankId);
    void OnSuccessfulResponse(const std::string& rankId, const ProductDropWrapper& answer);
    void OnRevealComplete();
    void ToggleTopBarUpdating(bool updating);

    List<Ref<PVPChestSlotController>> _chestSlots;
    int _maxSlots = 0;
    Ref<GlobalTopBarController> _topBar;
};

}  // namespace UI
