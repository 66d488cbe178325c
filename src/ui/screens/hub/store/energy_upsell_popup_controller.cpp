/*
 * Offers to use an energy potion if the player has one, or else to buy one. Init reads the
 * potion's id and stock and shows one of the two groups. Buying first checks that energy is not
 * full and that the premium balance covers the price, then leads into the same OnClickUse that the
 * use button calls. That request closes the popup whatever its result.
 */
#include "ui/screens/hub/store/energy_upsell_popup_controller.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"
#include "engine/ui/text.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "ui/framework/windows/alert.h"
#include "ui/screens/hub/store/store_utilities.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

namespace UI {

void EnergyUpsellPopupController::Describe(base::Type<EnergyUpsellPopupController>& type)
{
    using Self = EnergyUpsellPopupController;
    type.Base<WindowController>()
        .Field("HeaderText", &Self::HeaderText)
        .Field("BuyDialogueText", &Self::BuyDialogueText)
        .Field("BuyButtonText", &Self::BuyButtonText)
        .Field("UseDialogueText", &Self::UseDialogueText)
        .Field("PotionQtyText", &Self::PotionQtyText)
        .Field("UsePotionGroup", &Self::UsePotionGroup)
        .Field("BuyPotionGroup", &Self::BuyPotionGroup)
        .Method("OnClickUse", &Self::OnClickUse)
        .Method("OnClickBuy", &Self::OnClickBuy);
}

Ptr<Product> EnergyUpsellPopupController::RefillProduct()
{
    // Looked up afresh on each call, so a caller must be ready for an empty result each time.
    return ProductsManager::Instance()->GetProductById(Tables()->Constants->GetPVERefillProductId());
}

void EnergyUpsellPopupController::Init()
{
    // Has to be set before anything else here: both the stock check and OnClickUse depend on it.
    _energyPotionId = Tables()->Constants->GetPVERefillItemId();
    HeaderText->SetText(Localize("ID_9_5_3_UPSELL_ENERGY_REFILL_HEADER"));
    if (const int potions = InventoryManager::Instance()->GetQuantity(_energyPotionId); potions > 0)
        ShowUseGroup(potions);
    else
        ShowBuyGroup();
}

void EnergyUpsellPopupController::ShowUseGroup(int potions)
{
    UseDialogueText->SetText(Localize("ID_9_5_3_UPSELL_ENERGY_REFILL_USE"));
    PotionQtyText->SetText(Format("x{0}", potions));
    BuyPotionGroup->SetActive(false);
    UsePotionGroup->SetActive(true);
}

void EnergyUpsellPopupController::ShowBuyGroup()
{
    // With no refill product both groups stay hidden and only the header remains, since there is
    // no price to show.
    const Ptr<Product> refill = RefillProduct();
    UsePotionGroup->SetActive(false);
    BuyPotionGroup->SetActive(refill != nullptr);
    if (!refill)
        return;
    BuyDialogueText->SetText(Localize("ID_9_5_3_UPSELL_ENERGY_REFILL_BUY"));
    BuyButtonText->SetText(StoreUtilities::UseEmeraldsLabel(base::ToInt(refill->Price)));
}

void EnergyUpsellPopupController::OnClickUse()
{
    // The effect plays only if the reply has no error, but the popup closes in both cases.
    InventoryManager::Instance()->UsePotion(_energyPotionId, {}, BusyUntil(this, [this](Ptr<ResponseError> error) {
        if (!error)
            StoreUtilities::PlayFlight(FXFlyingType::ENERGY);
        // The reply arrives later, when the popup may already have been closed.
        if (IsAlive())
            Close();
    }));
}

void EnergyUpsellPopupController::OnClickBuy()
{
    const Ptr<UserStat> stat = CurrentPlayer::Stat();
    // Energy may stand above its maximum, so this is no test for equality: 12 of 10 is as full as
    // 10 of 10. The alert ends the attempt before anything is spent.
    if (stat->PVE().EnergyLeft() >= stat->PVE().MaxEnergy()) {
        return Alert::Show({.Title = Localize("ID_9_5_3_UPSELL_MAX_ENERGY_HEADER"),
            .Message = Localize("ID_9_5_3_UPSELL_MAX_ENERGY_TEXT")});
    }
    const Ptr<Product> refill = RefillProduct();
    // A balance equal to the price is enough: at a price of 50, 49 opens the upsell and 50 buys. A
    // missing product also goes to BuyRefill, which then does nothing.
    if (refill && refill->Price > static_cast<float>(stat->TotalPremiumCurrency()))
        UpsellPopupController::Open()->Init(UpsellState::BuyHardCurrency, false, refill, {});
    else
        BuyRefill();
}

void EnergyUpsellPopupController::BuyRefill()
{
    // This method can be called without OnClickBuy, so it finds and tests the product itself. The
    // test comes before ShowBusy, so that the popup is not left busy with no request under way.
    const Ptr<Product> refill = RefillProduct();
    if (!refill)
        return;
    ShowBusy();
    // Whether there is a potion to drink afterwards is for the server to say.
    ProductsManager::Instance()->BuyProduct(
        refill, Keep(this, [this](Ptr<ResponseError>, Ptr<ProductDropWrapper>) { OnClickUse(); }));
}

}  // namespace UI
