#pragma once

#include "client/data/model/store/product.h"
#include "ui/battle/popups/i_store_popups.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

/// Refills the campaign's energy with a potion, which the player may buy on the spot.
class EnergyUpsellPopupController : public WindowController, public IEnergyUpsellPopup {
public:
    static void Describe(base::Type<EnergyUpsellPopupController>& type);

    void Init() override;
    void OnClickUse();
    void OnClickBuy();
    void BuyRefill();

    Ref<engine::Text> HeaderText;
    Ref<engine::Text> BuyDialogueText;
    Ref<engine::Text> BuyButtonText;
    Ref<engine::Text> UseDialogueText;
    Ref<engine::Text> PotionQtyText;
    Ref<SceneObject> UsePotionGroup;
    Ref<SceneObject> BuyPotionGroup;

private:
    /// Empty when the store does not sell it.
    static Ptr<Product> RefillProduct();

    void ShowUseGroup(int potions);
    void ShowBuyGroup();

    std::string _energyPotionId;
};

}  // namespace UI

using UI::EnergyUpsellPopupController;
