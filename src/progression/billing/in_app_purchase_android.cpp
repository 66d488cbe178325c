/*
 * Links the platform's billing service to the game's product and purchase handling. Requests go
 * out through Billing, and answers come back later as a message name and a text, which
 * `DeliverToBridge` passes to the current InAppPurchaseManager. Between the two, the object
 * remembers the product being bought and the callbacks waiting for a product list.
 * `StartInAppManager` must run first, and products and purchases are requested only once
 * `BillingReady` has found billing available.
 */
#include "progression/billing/in_app_purchase_android.h"

#include "base/json_binding.h"
#include "base/text.h"
#include "base/type.h"
#include "client/server_throbber.h"
#include "platform/base64.h"
#include "platform/services/billing.h"
#include "platform/storage/settings.h"
#include "progression/billing/receipts.h"
#include "progression/products_manager.h"
#include "ui/framework/windows/alert.h"

REGISTER_TYPE(InAppPurchase_Android);

namespace {

namespace Billing = platform::Billing;
namespace ServerThrobber = QEL::Client::ServerThrobber;

constexpr float MicrosPerUnit = 1'000'000;

bool IsFailure(const std::string& answer)
{
    // Failures are told apart by their text alone, so an answer with "Error" anywhere in it counts
    // as one.
    return base::Contains(answer, "Error");
}

void DeliverToBridge(const std::string& message, const std::string& text)
{
    if (const auto bridge = InAppPurchaseManager::Instance())
        bridge->SendMessage(message, text);
}

}  // namespace

void InAppPurchase_Android::Describe(base::Type<InAppPurchase_Android>& type)
{
    type.Base<Component>()
        .Method("BillingReady", &InAppPurchase_Android::BillingReady)
        .Method("StartupProductsReady", &InAppPurchase_Android::StartupProductsReady)
        .Method("ProductCallback", &InAppPurchase_Android::ProductCallback)
        .Method("PurchaseCallback", &InAppPurchase_Android::PurchaseCallback)
        .Method("CacheOldProducts", &InAppPurchase_Android::CacheOldProducts)
        .Method("TestPurchase", &InAppPurchase_Android::TestPurchase);
}

std::string InAppPurchase_Android::EncryptBase64(std::string_view text)
{
    return platform::ToBase64(text);
}

std::string InAppPurchase_Android::DecryptBase64(std::string_view text)
{
    // Text that can't be decoded becomes empty.
    return platform::FromBase64(text).value_or("");
}

// `key` is the text that is changed and `pass` the pad, repeated as needed: five characters with a
// pad of two use its positions 0, 1, 0, 1, 0. Running the result through the same pad again
// restores the text. An empty pad changes nothing, and must return early because the index is
// taken modulo its length.
std::string InAppPurchase_Android::XORCrypt(std::string_view pass, std::string_view key)
{
    std::string text(key);
    if (pass.empty())
        return text;
    for (size_t i = 0; i < text.size(); ++i)
        text[i] ^= pass[i % pass.size()];
    return text;
}

void InAppPurchase_Android::StartInAppManager(const std::string& key)
{
    srcKey = key;
    _isBillingAvailable = false;
    // The receiver is set before billing starts, so that the first answer has somewhere to go.
    Billing::SetReceiver(DeliverToBridge);
    Billing::InitializeIAB(XORCrypt(platform::Settings::GetString("billing.scrambling_pad"), DecryptBase64(srcKey)));
}

void InAppPurchase_Android::TakeOver(const Ref<InAppPurchase_Android>& previous)
{
    _product = previous->_product;
    // The callback is moved, not copied, so that only one of the two objects can call it.
    productRequestCallback = std::exchange(previous->productRequestCallback, {});
    itemList = previous->TakeItemsToRestore();
}

void InAppPurchase_Android::BillingReady(const std::string& connected)
{
    _isBillingAvailable = Billing::IsBillingAvailable();
    if (connected == "true")
        Billing::GetInitialProducts();
    else
        _isBillingInitialized = true;
}

void InAppPurchase_Android::GetProducts(const List<std::string>& products, std::function<void()> cb)
{
    productList.Clear();
    if (!_isBillingAvailable)
        return cb();
    // Requests made before an answer are chained: the first answer runs their callbacks in the
    // order of asking. The earlier callback is captured by value, as this assignment replaces the
    // member.
    productRequestCallback = [earlier = productRequestCallback, cb] {
        if (earlier)
            earlier();
        cb();
    };
    Billing::GetProducts(base::Json::ArrayOf(products).Write());
}

void InAppPurchase_Android::ProductCallback(const std::string& text)
{
    ServerThrobber::Hide();
    if (!IsFailure(text)) {
        productList.Clear();
        for (const auto& info : base::FromJson<List<Ptr<ProductInfo>>>(base::Json::TryParse(text).value_or(nullptr))) {
            // Prices arrive in millionths of a unit: 4990000 becomes 4.99.
            info->price_val /= MicrosPerUnit;
            productList.TryAdd(info->id, info);
        }
    }
    // Callbacks run after a failure too, so that nobody is left waiting. The member is emptied
    // first, so a callback that asks for products again starts a new chain.
    if (const auto waiting = std::exchange(productRequestCallback, {}))
        waiting();
}

void InAppPurchase_Android::PurchaseItem(const Ptr<Product>& product)
{
    ServerThrobber::Hide();
    if (!_isBillingAvailable)
        return;
    // Kept for `PurchaseCallback`, whose answer is only a text.
    _product = product;
    Billing::PurchaseProduct(product->ProductBundleId);
}

void InAppPurchase_Android::PurchaseCallback(const std::string& info)
{
    ServerThrobber::Hide();
    if (IsFailure(info))
        ProductsManager::Instance()->PurchaseFailed(info);
    else if (_product)
        ProductsManager::Instance()->PurchaseSucceeded(_product, EncryptBase64(info));
    else
        CacheOldProducts(info);
}

void InAppPurchase_Android::TestPurchase(const std::string&)
{
    Alert::Tell("ID_BILLING_TEST_TITLE", "ID_BILLING_TEST_MESSAGE");
}

void InAppPurchase_Android::CacheOldProducts(const std::string& info)
{
    AndroidReceipt receipt;
    receipt.ParseReceipt(info);
    // A receipt without a product id is dropped. Others are stored in the same Base64 form that
    // `PurchaseSucceeded` receives.
    if (!receipt.productId.empty())
        itemList.Add({receipt.productId, EncryptBase64(info)});
}
