/*
 * Lets the player revive with a potion, buy one first, or give up. The window shows either the use
 * group or the buy group, chosen by the potion count in the inventory. Purchases run through Buy,
 * which on success calls the step it was given: potions lead to the use group, while an emerald
 * pack leads back to buying the single potion. Server answers arrive later, so the callbacks check
 * that the window is still alive before they touch it. Giving up and a successful revive both end
 * in Leave, which lets only one outcome through.
 */
#include "ui/battle/popups/revive_popup_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/loc_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/all_tables.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "progression/campaign_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "progression/purchase_error.h"
#include "ui/battle/popups/i_store_popups.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/windows/windows_manager.h"

namespace LocConstants = ConstantsManager::LocConstants;

namespace UI {
namespace {

// Asks the inventory afresh at each call, so the display follows purchases and spent potions
// without a count kept here.
int PotionsOwned()
{
    return InventoryManager::Instance()->GetQuantity(Tables()->Constants->GetRevivePotionItemId());
}

Ptr<Product> SinglePotion()
{
    return ProductsManager::Instance()->GetProductById(Tables()->Constants->GetRevivePotionProductId());
}

Ptr<Product> PotionBundle()
{
    return ProductsManager::Instance()->GetProductById(Tables()->Constants->GetRevivePotionBundleId());
}

/// What the store does not sell is not offered.
void ShowOffer(const Ref<engine::Text>& caption, bool offered)
{
    // The caption sits inside its button, so the whole button is switched and not just the text.
    caption->GetComponentInParent<engine::Button>()->Object()->SetActive(offered);
}

}  // namespace

void RevivePopupController::Describe(base::Type<RevivePopupController>& type)
{
    using Popup = RevivePopupController;
    type.Base<WindowController>()
        .Field("BuySingleCostText", &Popup::BuySingleCostText)
        .Field("BuyBundleCostText", &Popup::BuyBundleCostText)
        .Field("PotionQtyText", &Popup::PotionQtyText)
        .Field("UsePotionGroup", &Popup::UsePotionGroup)
        .Field("BuyPotionGroup", &Popup::BuyPotionGroup)
        .Method("OnClickGiveUp", &Popup::OnClickGiveUp)
        .Method("OnClickRevive", &Popup::OnClickRevive)
        .Method("OnBuySingle", &Popup::OnBuySingle)
        .Method("OnBuyBundle", &Popup::OnBuyBundle);
}

void RevivePopupController::Init(Action onGiveUp, Action onRevived)
{
    _onGiveUp = std::move(onGiveUp);
    _onRevived = std::move(onRevived);
    ShowWhatIsOwned();
}

// Runs at the start and again after a failed revive, when the number of potions may have changed.
void RevivePopupController::ShowWhatIsOwned()
{
    if (PotionsOwned() > 0)
        ShowUseGroup();
    else
        ShowBuyGroup();
}

void RevivePopupController::ShowUseGroup()
{
    PotionQtyText->SetText(fmt::format("x{}", PotionsOwned()));
    UsePotionGroup->SetActive(true);
    BuyPotionGroup->SetActive(false);
}

// Each offer is set up by itself, so one can be missing while the other still shows. The single
// potion's price goes into the text as a plain number, while the bundle's is formatted by
// ProductsManager.
void RevivePopupController::ShowBuyGroup()
{
    const Ptr<Product> single = SinglePotion();
    ShowOffer(BuySingleCostText, single != nullptr);
    if (single)
        BuySingleCostText->SetText(Format(Localize(LocConstants::BUTTON_BUY_MULTI_WITH_CURRENCY_ID), single->Price));

    const Ptr<Product> bundle = PotionBundle();
    // A bundle without featured items counts as not sold, because the caption below reads the
    // quantity of the first one.
    const bool sellsBundle = bundle && !bundle->FeaturedItems.IsEmpty();
    ShowOffer(BuyBundleCostText, sellsBundle);
    if (sellsBundle) {
        BuyBundleCostText->SetText(Format(Localize(LocConstants::BUTTON_BUY_MULTI_WITH_REAL_CURRENCY_ID),
            bundle->FeaturedItems.front()->GetQuantity(), ProductsManager::FormatPrice(bundle)));
    }
    BuyPotionGroup->SetActive(true);
    UsePotionGroup->SetActive(false);
}

void RevivePopupController::OnClickGiveUp()
{
    Leave(_onGiveUp);
}

void RevivePopupController::OnClickRevive()
{
    // Once an outcome has been chosen and the window is closing, no further potion may be spent.
    if (IsClosing())
        return;
    CampaignManager::Instance()->ReviveBattle(BusyUntil(this, [this](Ptr<ResponseError> error) {
        // The answer can come after the window has gone, and then neither its groups nor its
        // callbacks may be touched.
        if (!IsAlive())
            return;
        // A revive that did not come about leaves the potion with the player, who may use it again; one that the
        // server says was spent has left the inventory by now.
        if (error)
            ShowWhatIsOwned();
        else
            Leave(_onRevived);
    }));
}

void RevivePopupController::Leave(Action outcome)
{
    // A second tap during the outro must not give the battle a second outcome.
    if (IsClosing())
        return;
    // The battle gets its outcome before the window starts to close, so the guard above does not
    // yet see a closing window during the callback.
    outcome();
    Close();
}

void RevivePopupController::OnBuySingle()
{
    const Ptr<Product> potion = SinglePotion();
    // A price equal to the balance is affordable: 50 emeralds buy a potion at 50, and 49 lead to
    // the emerald offer.
    if (potion->Price <= static_cast<float>(CurrentPlayer::Stat()->TotalPremiumCurrency()))
        Buy(potion, &RevivePopupController::ShowUseGroup);
    else
        OfferEmeralds();
}

void RevivePopupController::OnBuyBundle()
{
    Buy(PotionBundle(), &RevivePopupController::ShowUseGroup);
}

// Opens a checkout that only displays the pack. The purchase comes back here through buyPack, so
// it shares the error handling in Buy.
void RevivePopupController::OfferEmeralds()
{
    const auto pack = ProductsManager::Instance()->GetProductById(Tables()->Constants->GetReviveUpsellProductId());
    if (!pack)
        return StoreUtilities::ShowPurchaseError();

    const auto buyPack = [this](Ptr<Product> product) { Buy(product, &RevivePopupController::OnEmeraldsBought); };
    // The callback holds a raw pointer to this popup, and WhileAlive ties it to the popup's
    // lifetime.
    if (const auto checkout
        = WindowsManager::Open<IStoreCheckoutPopup>(ConstantsManager::CM::STORE_ITEM_INFO_TEMPLATE, UILayer::POPUP))
        checkout->Init(pack, WhileAlive(this, buyPack));
}

void RevivePopupController::OnEmeraldsBought()
{
    // The checkout would otherwise stay over the Revive button that the potion now unlocks.
    if (const auto manager = WindowsManager::Instance())
        if (const auto checkout = manager->FindOpenWindow(ConstantsManager::CM::STORE_ITEM_INFO_TEMPLATE))
            if (const auto window = checkout->GetComponent<WindowController>())
                window->Close();
    // Goes through the price check again, so a balance that is still too low brings up the offer
    // once more.
    OnBuySingle();
}

// An answer without drops is treated as a failure, even when no error came with it. The error is
// shown whether or not this window still exists, but onBought runs only on a living one, since it
// is a member call.
void RevivePopupController::Buy(const Ptr<Product>& product, void (RevivePopupController::*onBought)())
{
    ProductsManager::Instance()->BuyProduct(
        product, BusyUntil(this, [this, onBought](Ptr<ResponseError> error, Ptr<ProductDropWrapper> answer) {
            if (error || !answer || answer->Drops.IsEmpty())
                StoreUtilities::ShowPurchaseError(error);
            else if (IsAlive())
                (this->*onBought)();
        }));
}

}  // namespace UI
