/*
 * Fills a page with one bundle and starts its purchase. Init stores the product and the purchase
 * callback, then fills the contents, texts, picture and timer; BuyCurrentProduct later opens the
 * checkout with the stored pair. The view can be filled again with another product.
 */
#include "ui/screens/hub/offers/daily_message_bundle_view.h"

#include "base/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/products_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/screens/hub/store/checkout/store_checkout_info_controller.h"
#include "ui/screens/hub/store/product_display.h"

namespace UI {

void DailyMessageBundleView::Describe(base::Type<DailyMessageBundleView>& type)
{
    using Self = DailyMessageBundleView;
    type.Base<Component>()
        .Field("_ContentsScrollView", &Self::_ContentsScrollView)
        .Field("_BundleImage", &Self::_BundleImage)
        .Field("_BundleTitle", &Self::_BundleTitle)
        .Field("_BundlePrice", &Self::_BundlePrice)
        .Field("_Timer", &Self::_Timer)
        .Field("_CardViewContainer", &Self::_CardViewContainer)
        .Field("_CardView", &Self::_CardView)
        .OptionalField("PromoTextObject", &Self::PromoTextObject)
        .OptionalField("PromoText", &Self::PromoText)
        .Method("BuyCurrentProduct", &Self::BuyCurrentProduct);
}

void DailyMessageBundleView::Init(
    const Ptr<Product>& product, Delegate<Ptr<Product>> onPurchase, const Delegate<>& onTimerEnd)
{
    _product = product;
    _onPurchase = std::move(onPurchase);
    ListContents(product, _ContentsScrollView);

    // The entry is dereferenced below, so Init needs a product that the catalogue describes.
    const Ptr<CatalogData> entry = ProductDisplay::EntryOf(product);
    _BundleTitle->SetText(entry->GetLocalizedName());
    _BundlePrice->SetText(ProductsManager::FormatPrice(product));
    ProductDisplay::ShowPicture(*entry, _BundleImage, _CardViewContainer, _CardView);
    ProductDisplay::ShowPromoText(*entry, PromoTextObject, PromoText);
    // The caller decides what the end of the offer means; DailyMessageController passes its
    // Refresh here.
    ProductDisplay::ShowOfferTimer(product, _Timer, onTimerEnd);
}

void DailyMessageBundleView::BuyCurrentProduct()
{
    // The purchase itself is left to the callback given to Init, which the checkout receives along
    // with the product.
    StoreCheckoutInfoController::Open(_product, _onPurchase);
}

}  // namespace UI
