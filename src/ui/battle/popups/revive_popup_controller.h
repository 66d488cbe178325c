#pragma once

#include "client/data/model/store/product.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

/// Offers to bring the fallen back for a potion, and to sell one to a player who has none.
class RevivePopupController : public WindowController {
public:
    static void Describe(base::Type<RevivePopupController>& type);

    void Init(Action onGiveUp, Action onRevived);
    void OnClickGiveUp();
    void OnClickRevive();
    /// Offers a pack of emeralds first to a player who cannot afford it.
    void OnBuySingle();
    void OnBuyBundle();

    Ref<engine::Text> BuySingleCostText;
    Ref<engine::Text> BuyBundleCostText;
    Ref<engine::Text> PotionQtyText;
    Ref<SceneObject> UsePotionGroup;
    Ref<SceneObject> BuyPotionGroup;

private:
    /// The potion's use when the player owns one, and the offers otherwise.
    void ShowWhatIsOwned();
    void ShowUseGroup();
    void ShowBuyGroup();
    void OfferEmeralds();
    void OnEmeraldsBought();
    void Buy(const Ptr<Product>& product, void (RevivePopupController::*onBought)());
    void Leave(Action outcome);

    Action _onGiveUp;
    Action _onRevived;
};

}  // namespace UI
