/*
 * Holds what product cells have in common: timers, texts, price, button state and the handling of
 * a tap. Init stores the product, sets up the timers and then calls Refresh, which a derived cell
 * can override to choose what it draws; ShowEntry is the shared way to draw a catalog entry.
 * ShowEntry compares the product with its original, so that a sale shows the usual value beside
 * the current one. A tap goes through OnPurchase, which settles the special cases before it calls
 * OpenCheckout, also open to overriding.
 */
#include "ui/screens/hub/store/cells/product_cell.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/billing/in_app_purchase_manager.h"
#include "progression/currency_text.h"
#include "progression/fyber_utils.h"
#include "progression/products_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/framework/windows/alert.h"
#include "ui/screens/hub/store/checkout/store_checkout_info_controller.h"
#include "ui/screens/hub/store/product_display.h"
#include "ui/screens/hub/store/store_utilities.h"

namespace UI {
namespace {

using Consumables::Types;

/// The usual text appears, struck out, only where the sale has changed it.
void ShowBeside(const Ref<SaleTextController>& widget, const std::string& usual, const std::string& current)
{
    // A usual "500" and a current "400" are both passed on; when both are "500", the second text
    // is empty.
    widget->SetText(usual, usual == current ? "" : current);
}

// The currency comes from the caller and only the quantity from the product, so the original and
// the current product are written in the same form. Prism amounts are bare digits.
std::string AmountText(Types currency, const Ptr<Product>& product)
{
    const int amount = StoreUtilities::ProductQuantity(product);
    return currency == Types::PrismCurrency ? std::to_string(amount) : CurrencyText::Spaced(currency, amount);
}

// This asks about one shared token and not about a product, so the answer is the same for all
// video cells.
bool IsVideoResting()
{
    return FyberUtils::IsOnCooldown(FyberUtils::GetFyberEmeraldProductToken());
}

}  // namespace

void ProductCell::Describe(base::Type<ProductCell>& type)
{
    type.Base<ScrollViewCell>()
        .Field("Name", &ProductCell::Name)
        .Field("Price", &ProductCell::Price)
        .Field("Description", &ProductCell::Description)
        .OptionalField("Icon", &ProductCell::Icon)
        .Field("Timer", &ProductCell::Timer)
        .OptionalField("CooldownTimer", &ProductCell::CooldownTimer)
        .Field("BundleDescription", &ProductCell::BundleDescription)
        .OptionalField("CardViewContainer", &ProductCell::CardViewContainer)
        .OptionalField("CardView", &ProductCell::CardView)
        .Field("CardAsPicture", &ProductCell::CardAsPicture)
        .Field("MessageObject", &ProductCell::MessageObject)
        .OptionalField("PromoTextObject", &ProductCell::PromoTextObject)
        .OptionalField("PromoText", &ProductCell::PromoText)
        .Field("ButtonController", &ProductCell::ButtonController)
        .Method("OnPurchase", &ProductCell::OnPurchase);
}

bool ProductCell::InAppPurchaseAvailable()
{
    // A missing manager counts as billing that is not available.
    const auto billing = InAppPurchaseManager::Instance();
    return billing && billing->IsBillingAvailable();
}

void ProductCell::Init(const Ptr<Product>& product, Delegate<Ptr<Product>> onPurchase, const Delegate<>& onTimerEnd)
{
    // Set before the calls below, since ShowCooldown and Refresh read _product and not the
    // parameter.
    _product = product;
    _onPurchase = std::move(onPurchase);
    // A product that can be bought once and has no expiry shows the message; with a positive
    // ExpiresAt it stays hidden.
    MessageObject->SetActive(product->ExpiresAt <= 0 && product->OneTimeOnly);
    ProductDisplay::ShowOfferTimer(product, Timer, onTimerEnd);
    ProductDisplay::ShowPromoText(*ProductDisplay::EntryOf(product), PromoTextObject, PromoText);
    if (CooldownTimer)
        ShowCooldown(onTimerEnd);
    Refresh();
}

// A subscription takes precedence over a resting video. While whole days remain, the label is a
// fixed text: with 3 days left it is formatted with 3, and onEnd is not passed on. At 0 days an
// active subscription gets a running countdown that reports its end through onEnd.
void ProductCell::ShowCooldown(const Delegate<>& onEnd)
{
    const bool isSubscribed = _product->IsSubscriptionActive();
    const bool awaitsVideo = ProductDisplay::IsVideo(ProductDisplay::EntryOf(_product)->Category) && IsVideoResting();
    // A countdown left from an earlier product could otherwise write over the days text, which is
    // set without starting the timer anew.
    CooldownTimer->StopAllRoutines();
    CooldownTimer->Object()->SetActive(isSubscribed || awaitsVideo);

    const int days = _product->SubscriptionDaysRemaining();
    if (isSubscribed && days > 0)
        CooldownTimer->TimeLabel->SetText(Format(Localize("ID_TIMER_DAYS_LEFT"), days));
    else if (isSubscribed)
        CooldownTimer->Init(_product->SubscriptionExpiresAt, onEnd, true);
    else if (awaitsVideo)
        CooldownTimer->Init(static_cast<double>(FyberUtils::GetFyberEmeraldProductToken()->ExpiresAt), onEnd, false);
}

void ProductCell::ShowEntry(const Ref<SceneObject>& cardHolder)
{
    const Ptr<CatalogData> entry = ProductDisplay::EntryOf(_product);
    // Where there is no original, the product is compared with itself. Both texts are then equal,
    // and nothing appears struck out.
    const Ptr<Product> original = ProductsManager::Instance()->GetOriginalProduct(_product);
    Name->SetText(entry->GetLocalizedName());
    ShowDescription(*entry, original ? original : _product);
    ShowPrice(*entry, original ? original : _product);
    ProductDisplay::ShowPicture(*entry, Icon, cardHolder, CardView);
    if (CardAsPicture && CardView)
        ProductDisplay::ShowCardAsPicture(CardView);
    ShowButtonState();
}

// Exactly one of the two description fields is visible. A video, or a product with featured items
// but no sole currency, uses the bundle field. A sole currency shows its amount, so an original
// 100 that is now 150 shows both numbers. What remains shows the entry's text in the plain field.
void ProductCell::ShowDescription(const CatalogData& entry, const Ptr<Product>& original)
{
    const Ptr<ProductDrop> currency = ProductDisplay::SoleCurrency(_product);
    const bool looksLikeBundle
        = ProductDisplay::IsVideo(entry.Category) || (!currency && !_product->FeaturedItems.IsEmpty());
    Description->Object()->SetActive(!looksLikeBundle);
    BundleDescription->Object()->SetActive(looksLikeBundle);

    // The currency type of the current product is used for both amounts, so the two texts differ
    // only where the quantities do.
    if (looksLikeBundle)
        BundleDescription->SetText(entry.GetLocalizedDesc());
    else if (currency)
        ShowBeside(Description, AmountText(currency->Type, original), AmountText(currency->Type, _product));
    else
        Description->SetText(entry.GetLocalizedDesc());
}

// For a video the price field holds a prompt to watch, and no prices are compared.
void ProductCell::ShowPrice(const CatalogData& entry, const Ptr<Product>& original)
{
    if (ProductDisplay::IsVideo(entry.Category))
        Price->SetText(Localize("ID_PRODUCT_VIDEO_PRICE_WATCH"));
    else
        ShowBeside(Price, ProductsManager::FormatPrice(original), ProductsManager::FormatPrice(_product));
}

void ProductCell::ShowButtonState()
{
    // A video depends only on its cooldown. Any other product must not be an active subscription,
    // and one sold for real money also needs billing; one that is not sold that way stays on offer
    // without billing.
    const bool isOnOffer = ProductDisplay::IsVideo(_product->Category)
        ? !IsVideoResting()
        : !_product->IsSubscriptionActive() && (!_product->IsIAP() || InAppPurchaseAvailable());
    ButtonController->SetState(isOnOffer ? ButtonState::IDLE : ButtonState::DISABLED);
    // Greyed out, it still takes a tap, which tells the player why it cannot be bought.
    ButtonController->Button()->SetInteractable(true);
}

// The order of the tests decides the outcome. A club card that is not active gets past the billing
// test only if it is no in-app purchase or billing is available. A video goes straight to
// _onPurchase without a checkout. Everything else goes to OpenCheckout, where
// EventStoreWidgetController, for one, chooses its own popup.
void ProductCell::OnPurchase()
{
    // A subscription that the player holds shows what it brings, whether or not the device's store is open.
    if (_product->ClubCard && _product->IsSubscriptionActive())
        StoreCheckoutInfoController::Open(
            ConstantsManager::CM::STORE_SUBSCRIPTION_INFO_TEMPLATE, _product, _onPurchase);
    else if (_product->IsIAP() && !InAppPurchaseAvailable())
        Alert::Tell("ID_STORE_IAP_UNAVAILABLE", "ID_STORE_IAP_SIGN_IN_ANDROID");
    else if (_product->ClubCard)
        StoreCheckoutInfoController::Open(
            ConstantsManager::CM::STORE_SUBSCRIPTION_INFO_TEMPLATE, _product, _onPurchase);
    else if (ProductDisplay::IsVideo(_product->Category))
        _onPurchase(_product);
    else
        OpenCheckout();
}

}  // namespace UI
