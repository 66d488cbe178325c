#include "app/analytics/analytics_manager.h"
#include "base/clock.h"
#include "base/keep.h"
#include "base/log.h"
#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/consumables.h"
#include "client/data/model/account/user_stat.h"
#include "client/easy_timer.h"
#include "client/kept_results.h"
#include "client/services/service.h"
#include "core/encrypted_player_prefs.h"
#include "core/main_thread_manager.h"
#include "core/time_span_extension.h"
#include "platform/services/billing.h"
#include "progression/billing/grant_in_the_balance.h"
#include "progression/billing/in_app_purchase_android.h"
#include "progression/products_manager.h"
#include "progression/purchase_error.h"
#include "ui/framework/windows/windows_manager.h"

#include <cmath>

namespace {

using QEL::Client::Service::After;
using QEL::Client::Service::Complete;
using UI::StoreUtilities::PurchaseMessages;

const std::string& KeptPurchaseMessage = QEL::Client::KeptResults::KeptPurchaseMessage;

/// What the screens hear of a paid purchase whose receipt stays pending: that it will arrive, never to try again. A
/// time-out or a failed server already says so, and the connection has told the player unless it was silent.
Ptr<ResponseError> Kept(const Ptr<ResponseError>& error)
{
    if (error->message == QEL::Client::KeptResults::KeptPurchaseMessage)
        return error;
    auto kept = New<ResponseError>(*error);
    kept->message = QEL::Client::KeptResults::KeptPurchaseMessage;
    kept->silent = true;  // what the connection told, if anything, was another word
    return kept;
}

/// How long until the store gives back a refused purchase, in the two largest units, the smaller rounded up: "three
/// days" is not told as two days and 23 hours. A minute at least, as the store refunds only when it is next asked.
std::string TimeUntil(base::DateTime refund)
{
    constexpr int Units = 2;
    const double left = std::max((refund - base::Clock::UtcNow()).TotalSeconds(), 60.0);
    const double step = left > 86400 ? 3600 : left > 3600 ? 60 : 1;
    return GetFormattedTime(base::TimeSpan::FromSeconds(std::ceil(left / step) * step), Units);
}

/// The statuses with which the server turns a request away for its session, not for itself.
bool TurnsAwayWithTheSession(int status)
{
    return status == ClientErrorCodes::TOKEN_EXPIRE_STATUS_CODE || status == ClientErrorCodes::STATUS_MAINTENANCE_MODE
        || status == ClientErrorCodes::INVALID_SESSION_FORCE_LOGOUT;
}

PurchaseNotes StoredNotes()
{
    const std::string stored = EncryptedPlayerPrefs::GetString(ProductsManager::PURCHASE_NOTES_KEY);
    return base::FromJson<PurchaseNotes>(base::Json::TryParse(stored).value_or(nullptr));
}

LocalPurchaseData PurchasesWithout(const std::string& receipt)
{
    LocalPurchaseData data = ProductsManager::GetLocalPurchases();
    data.Purchases.RemoveAll([&](const LocalPurchase& purchase) { return purchase.Receipt == receipt; });
    return data;
}

}  // namespace

bool ProductsManager::UserCanBuy(const Ptr<Product>& product)
{
    if (product->FreeTokens() > 0 || product->Category == EnumName(ProductCategory::VIDEO_AD))
        return true;
    const int balance = ClientManager::Instance()->UserStat()->GetCurrency(product->CurrencyType);
    return Consumables::IsCurrency(product->CurrencyType) && product->Price <= static_cast<double>(balance);
}

void ProductsManager::BuyProduct(const Ptr<Product>& product, DropsCompletion callback)
{
    if (product->IsIAP()) {
        const auto billing = InAppPurchaseManager::Instance();
        if (product->ProductBundleId.empty() || !billing || !billing->IsBillingAvailable()) {
            ClientErrorManager::HandleError("Invalid Product ID");
            return Complete(callback, nullptr, nullptr);
        }
        _inAppPurchaseCallback = std::move(callback);
        _storeProduct = product;
        WaitForTheStore();
        return billing->PurchaseItem(product);
    }

    ResetIAPCallback();
    if (const auto row = product->GetCatalogData(); row && row->Category == EnumName(ProductCategory::VIDEO_AD))
        return RequestFyberStoreEmeraldsAd(std::move(callback));
    CallBuyProduct(product, product->FreeTokens() > 0, "", std::move(callback));
}

void ProductsManager::PurchaseSucceeded(const Ptr<Product>& product, const std::string& receipt)
{
    _storeTimeout.Cancel();
    _storeProduct = nullptr;
    CallBuyProduct(product, false, receipt, std::exchange(_inAppPurchaseCallback, {}));
}

void ProductsManager::PurchaseFailed(const std::string& error)
{
    _storeTimeout.Cancel();
    const auto failure = New<ResponseError>(ResponseError{.message = error, .silent = true});
    // The store takes no second purchase of a product while the first is unsettled: it waits for the server, or, once
    // the server has refused it, for the store's refund.
    if (error == platform::Billing::AlreadyOwned) {
        const auto product = std::exchange(_storeProduct, nullptr);
        const auto refund = product ? RefundOf(product->ID) : std::nullopt;
        failure->message = refund ? PurchaseMessages::RefundPending : PurchaseMessages::AlreadyOwned;
        if (refund)
            failure->messageValue = TimeUntil(*refund);
    }
    Complete(std::exchange(_inAppPurchaseCallback, {}), failure, nullptr);
}

void ProductsManager::ResetIAPCallback()
{
    _storeTimeout.Cancel();
    _inAppPurchaseCallback = {};
    _storeProduct = nullptr;
}

void ProductsManager::WaitForTheStore()
{
    // The store runs screens of its own, and may never come back. When it does come back later, its purchase is
    // still posted, and otherwise the store lays it back at the next start.
    _storeTimeout.Cancel();
    _storeTimeout = QEL::Client::EasyTimer::SetTimeout(
        Keep(this, [this] { MainThreadManager::QueueEvent(Keep(this, [this] { OnStoreSilent(); })); }),
        1000 * QEL::Client::Client::LongestWaitSeconds());
}

void ProductsManager::OnStoreSilent()
{
    const auto unanswered
        = New<ResponseError>(ResponseError{.message = PurchaseMessages::StoreUnanswered, .silent = true});
    Complete(std::exchange(_inAppPurchaseCallback, {}), unanswered, nullptr);
}

void ProductsManager::CallBuyProduct(const Ptr<Product>& product, bool useFreeTokens, const std::string& receipt,
    DropsCompletion callback, const std::string& unanswered)
{
    SendPurchase(product, useFreeTokens, receipt, false, std::move(callback), unanswered);
}

void ProductsManager::SendPurchase(const Ptr<Product>& product, bool useFreeTokens, const std::string& receipt,
    bool inBackground, DropsCompletion callback, const std::string& unanswered)
{
    if (product->IsIAP()) {
        // Until the screen that waits has told the player what became of it: a session that ends under it, or a game
        // that ends, leaves that to the next login. Noted first, as a note without its receipt is dropped.
        if (!inBackground)
            NoteUntold(receipt, true);
        StoreLocalPurchase(product->ID, receipt);
        _receiptsOnTheirWay[receipt] = ClientManager::Instance()->Client();
    }
    const auto sent = std::make_shared<Ptr<QEL::Client::RequestBuilder>>();
    *sent = Service()->Buy(product->ID, useFreeTokens, receipt,
        Keep(this,
            [=, this](Ptr<ResponseError> error, Ptr<ProductDropWrapper> response) {
                if (product->IsIAP())
                    _receiptsOnTheirWay.erase(receipt);
                const bool hasShown = _grantWatch->EndWatch(*sent);
                // The screen that waited has gone with the session, and the player is told once signed in again:
                // of the kept charge, or that nothing was bought with the game's own money. (A lost answer that ended
                // it said itself that the purchase may have gone through.)
                if (error && !inBackground && (*sent)->HasSessionEnded()) {
                    if (!product->IsIAP() && TurnsAwayWithTheSession(error->statusCode))
                        _purchasesNotMade.Add(product);
                    // Unless the session's own alert told that it is kept (the statuses that turn it away with the
                    // session have alerts of their own).
                    if (product->IsIAP() && !error->silent && !TurnsAwayWithTheSession(error->statusCode)
                        && error->message == QEL::Client::KeptResults::KeptPurchaseMessage)
                        NoteUntold(receipt, false);
                    return;
                }
                if (product->IsIAP() && !inBackground)
                    NoteUntold(receipt, false);
                // A refusal is the server's own word that nothing was granted: a balance that rose meanwhile rose
                // for another reason, and the store keeps the charge to give back.
                // A paid one that stays kept goes again in this session, by the pace of its path.
                if (product->IsIAP() && !inBackground && !IsVerdict(error))
                    MainThreadManager::QueueEvent(Keep(this, [this] { SendKeptReceipts(); }));
                if (hasShown && !IsVerdict(error))
                    return OnGrantShown(product, receipt, error, callback);
                BuyProductCallback(product, useFreeTokens, receipt, error, response, callback);
            }),
        inBackground);
    // A paid one keeps the words of a kept charge.
    if (!unanswered.empty() && receipt.empty())
        (*sent)->UnansweredMessage(unanswered);
    // The player waits for it, and is told what became of it.
    if (product->IsIAP() && !inBackground)
        _grantWatch->Watch(product, *sent);
}

void ProductsManager::OnGrantShown(const Ptr<Product>& product, const std::string& receipt,
    const Ptr<ResponseError>& error, const DropsCompletion& callback)
{
    // The store sells the product again. Its receipt stays pending all the same, and the next login confirms it: the
    // balance may have risen for another reason, and the server grants an order only once.
    NoteConsumed(receipt);
    platform::Billing::ConsumeProduct(product->ProductBundleId);
    auto arrived = New<ResponseError>(*error);
    arrived->message = QEL::Client::Service::ProductService::ArrivedMessage;
    Complete(callback, arrived, nullptr);
}

void ProductsManager::BuyPVPChestWithTimer(const Ptr<Product>& product, DropsCompletion callback)
{
    Service()->BuyPVPChestWithTimer(
        product->ID, Keep(this, [=, this](Ptr<ResponseError> error, Ptr<ProductDropWrapper> response) {
            BuyProductCallback(product, false, "", error, response, callback);
        }));
}

void ProductsManager::BuyProductCallback(const Ptr<Product>& product, bool useFreeTokens, const std::string& receipt,
    const Ptr<ResponseError>& err, const Ptr<ProductDropWrapper>& response, const DropsCompletion& callback)
{
    if (!response) {
        const Ptr<ResponseError> error = err ? err : ResponseError::ParsingError();
        if (!product->IsIAP())
            return Complete(callback, error, nullptr);
        if (ClientErrorCodes::IsFinalRefusal(error->statusCode))
            return Complete(callback, Refuse(product, receipt, error), nullptr);
        return Complete(callback, Kept(error), nullptr);
    }

    Consumables::UpdateClientWithDrops(response->Drops, useFreeTokens ? "product_buy_free" : "product_buy");
    if (useFreeTokens)
        UpdateTokens(product, response->Tokens);
    if (const auto row = product->GetCatalogData(); row && !row->Growth.empty())
        GetProductsList({});
    Complete(callback, nullptr, response);
    if (product->IsIAP()) {
        // The store's purchase goes only once the game's own record has: a kill in between leaves it to the store
        // to lay back at the next start, for the server to confirm again. Until it goes, the store sells no other.
        DeleteLocalPurchase(receipt);
        platform::Billing::ConsumeProduct(product->ProductBundleId);
        AnalyticsManager::ReportRevenueEvent(product, response->receipt);
    }
}

Ptr<ResponseError> ProductsManager::Refuse(
    const Ptr<Product>& product, const std::string& receipt, const Ptr<ResponseError>& error)
{
    auto told = New<ResponseError>(*error);
    // One whose grant the balance showed was consumed then: the store has taken its charge for good, and lays it back
    // no more. The player is not promised money back.
    if (IsConsumed(receipt)) {
        DeleteLocalPurchase(receipt);
        base::LogWarning("The server refused a receipt of {} for good, whose charge the store has taken", product->ID);
        told->message = PurchaseMessages::RefusedAfterCharge;
        return told;
    }

    // Only a confirmed purchase is consumed, so the store still holds the charge, and lays it back at each start: the
    // same receipt would only meet the same answer. The store gives the money back some days after the charge, as it
    // does with any purchase that the game never confirms, and then sells the product again.
    AndroidReceipt charge;
    charge.ParseReceipt(InAppPurchase_Android::DecryptBase64(receipt));
    const int64_t chargedAt = charge.purchaseTime > 0 ? charge.purchaseTime : base::Clock::UtcNow().UnixMilliseconds();
    const auto refundAt = chargedAt + static_cast<int64_t>(platform::Billing::RefundAfterSeconds() * 1000);
    RefusedPurchaseData refused = GetRefusedPurchases();
    refused.Purchases.RemoveAll([&](const RefusedPurchase& purchase) { return purchase.Receipt == receipt; });
    refused.Purchases.Add({product->ID, receipt, refundAt});
    EncryptedPlayerPrefs::SetString(REFUSED_PURCHASES_KEY, base::ToJson(refused).Write());
    DeleteLocalPurchase(receipt);
    base::LogWarning("The server refused a receipt of {} for good: it is not sent again", product->ID);

    told->message = PurchaseMessages::Refused;
    told->messageValue = TimeUntil(base::DateTime::FromUnixMilliseconds(refundAt));
    return told;
}

RefusedPurchaseData ProductsManager::GetRefusedPurchases()
{
    // Once refunded, the store no longer lays it back.
    const int64_t now = base::Clock::UtcNow().UnixMilliseconds();
    const std::string stored = EncryptedPlayerPrefs::GetString(REFUSED_PURCHASES_KEY);
    auto refused = base::FromJson<RefusedPurchaseData>(base::Json::TryParse(stored).value_or(nullptr));
    refused.Purchases.RemoveAll([&](const RefusedPurchase& purchase) { return purchase.RefundAt <= now; });
    return refused;
}

std::optional<base::DateTime> ProductsManager::RefundOf(const std::string& productId)
{
    std::optional<base::DateTime> refund;
    for (const RefusedPurchase& purchase : GetRefusedPurchases().Purchases) {
        if (purchase.ProductId == productId)
            refund
                = std::max(refund.value_or(base::DateTime()), base::DateTime::FromUnixMilliseconds(purchase.RefundAt));
    }
    return refund;
}

void ProductsManager::UpdateTokens(const Ptr<Product>& product, const Ptr<ProductTokens>& tokens)
{
    // The caller's record may be from an earlier load.
    for (const auto& holder : {product, _productsMap.Get(product->ID)}) {
        if (tokens && holder && holder->Tokens)
            *holder->Tokens = *tokens;
    }
}

void ProductsManager::PurchaseEssence(int essenceQuantity, Completion<> callback)
{
    Service()->PurchaseEssence(essenceQuantity, callback);
}

void ProductsManager::StartPVPChestTimer(
    const std::string& recipeId, const std::string& productId, Completion<> callback)
{
    Service()->StartPVPChestTimer(recipeId, productId, callback);
}

void ProductsManager::ClaimStarChest(DropsCompletion callback)
{
    Service()->ClaimStarChest(callback);
}

void ProductsManager::ClaimSubscription(
    const Ptr<Product>& product, DropsCompletion callback, const std::string& unanswered)
{
    const auto update = Keep(this, [=, this](const Ptr<ProductDropWrapper>& claim) {
        UpdateTokens(product, claim->Tokens);
        product->SubscriptionNextClaimAt = claim->SubscriptionNextClaimAt;
    });
    Service()->ClaimSubscription(product->ID, After<ProductDropWrapper>(update, callback), unanswered);
}

void ProductsManager::ValidateOldReceipts(std::function<void()> done)
{
    StoreRestoredPurchases();
    // A receipt held in the last session goes once this one has stood for a while, over this session's client.
    const auto client = ClientManager::Instance()->Client();
    _heldReceipts.OnLogin(Keep(this, [this, client] {
        MainThreadManager::QueueEvent(Keep(this, [this, client] {
            if (client && !client->HasEnded() && ClientManager::Instance()->Client() == client)
                SendKeptReceipts();
        }));
    }));
    // One that failed while the server was away goes again as soon as it is back, unless the pace holds it longer.
    if (client) {
        client->ServerReturned.RemoveAll(this);
        client->ServerReturned.Add(this, [this] { SendKeptReceipts(); });
    }
    TellWhatTheLastSessionLeftUntold();
    SendKeptReceipts(std::move(done));
}

void ProductsManager::SendKeptReceipts(std::function<void()> done)
{
    const auto settled = [done = std::move(done)] {
        if (done)
            done();
    };
    const auto manager = ClientManager::Instance();
    const auto client = manager ? manager->Client() : nullptr;
    // A session that has ended leaves them to the next login; one that has not yet begun, to its own.
    if (!client || client->HasEnded() || !manager->HasClientDataDownloaded())
        return settled();
    if (_keptReceiptGoesOver && !_keptReceiptGoesOver->HasEnded())
        return settled();
    _keptReceiptGoesOver = nullptr;
    const LocalPurchase next = NextPendingReceipt();
    if (next.ProductId.empty())
        return settled();

    // A server that keeps failing them would otherwise hear them in a loop: they go by the pace of their path, as
    // everything that the game sends again by itself does.
    QEL::Client::ResendPace& pace = manager->Pace();
    const std::string& path = QEL::Client::Service::ProductService::BuyPath;
    if (!pace.MayResend(path)) {
        // Not inside the answer that frees the path, whose own receipt stays pending until it has been applied.
        pace.WhenFree(
            path, Keep(this, [this] { MainThreadManager::QueueEvent(Keep(this, [this] { SendKeptReceipts(); })); }));
        return settled();
    }

    _keptReceiptGoesOver = client;
    SendPendingReceipt(Keep(this, [this, client, receipt = next.Receipt, settled] {
        if (_keptReceiptGoesOver == client)
            _keptReceiptGoesOver = nullptr;
        settled();
        // The next in turn, or, after a failure, the next once the pace lets the path go again: once the answer has
        // been applied, which removes a receipt that has arrived. One that the server answered and that stays pending
        // all the same, as an answer without its result does, waits for the next occasion.
        MainThreadManager::QueueEvent(Keep(this, [this, receipt] {
            const auto manager = ClientManager::Instance();
            const bool isPending = GetLocalPurchases().Purchases.Any(
                [&](const LocalPurchase& purchase) { return purchase.Receipt == receipt; });
            if (!isPending || (manager && !manager->Pace().MayResend(QEL::Client::Service::ProductService::BuyPath)))
                SendKeptReceipts();
        }));
    }));
}

void ProductsManager::TellWhatTheLastSessionLeftUntold()
{
    // The player heard nothing of a paid purchase whose answer ended the last session, or that was on its way when the
    // game ended. Unless the receipt posted now arrives, they are told that it is kept, as of any other, and once.
    PurchaseNotes notes = GetPurchaseNotes();
    const std::string next = NextPendingReceipt().Receipt;
    if (notes.Untold.Any([&](const std::string& receipt) { return receipt != next; })) {
        TellInTurn(ClientErrorManager::TitleOf(KeptPurchaseMessage), KeptPurchaseMessage);
        notes.Untold.Clear();
    }
    SavePurchaseNotes(notes);
    for (const Ptr<Product>& product : std::exchange(_purchasesNotMade, {})) {
        const auto row = product->GetCatalogData();
        TellInTurn("ID_9_5_3_3_PURCHASE_ERROR_TITLE",
            UI::StoreUtilities::PurchaseNotMadeWords(row ? row->FriendlyName : product->ID));
    }
}

void ProductsManager::TellInTurn(std::string title, std::string message)
{
    std::pair<std::string, std::string> word{std::move(title), std::move(message)};
    if (_toTell.Contains(word))
        return;
    _toTell.Add(std::move(word));
    if (!std::exchange(_isTelling, true))
        StartRoutine(TellTheNextOnceFree());
}

Routine ProductsManager::TellTheNextOnceFree()
{
    // Not over another alert either, whose words would be lost: a screen's, or the session's.
    const auto isAlertOpen = [] {
        const auto windows = WindowsManager::Instance();
        return windows && windows->FindOpenWindow(ConstantsManager::CM::GENERIC_ALERT_TEMPLATE);
    };
    while (isAlertOpen())
        co_await NextFrame();
    if (_toTell.IsEmpty()) {
        _isTelling = false;
        co_return;
    }
    const auto [title, message] = _toTell.TakeAt(0);
    ClientErrorManager::ShowErrorMessage(
        title, message, "ID_BUTTON_CONTINUE", {}, Keep(this, [this] { StartRoutine(TellTheNextOnceFree()); }));
}

LocalPurchase ProductsManager::NextPendingReceipt() const
{
    return GetLocalPurchases().Purchases.Find([this](const LocalPurchase& purchase) {
        return _productsMap.Contains(purchase.ProductId) && !_heldReceipts.IsHeld(purchase.Receipt)
            && !IsOnItsWay(purchase.Receipt);
    });
}

bool ProductsManager::IsOnItsWay(const std::string& receipt) const
{
    const auto found = _receiptsOnTheirWay.find(receipt);
    return found != _receiptsOnTheirWay.end() && found->second && !found->second->HasEnded();
}

void ProductsManager::SendPendingReceipt(std::function<void()> done)
{
    const LocalPurchase pending = NextPendingReceipt();
    const auto product = _productsMap.Get(pending.ProductId);
    if (!product)
        return done();
    // Nobody waits for it, and play goes on meanwhile: a server that does not answer, or fails it, only leaves the
    // receipt pending for the next login, and says nothing. One that turns it away for its session might do so at
    // every login, and the player would only ever see the title or the session's alert: it is held.
    // One that it refuses for good is told of once, as the player learns nothing of it otherwise.
    // It is held as a kept result is: when its answer comes after the session that it went over has ended, whatever
    // the status that ended it.
    const auto client = ClientManager::Instance()->Client();
    const auto onAnswer = [this, receipt = pending.Receipt, done, client](Ptr<ResponseError> error, auto) {
        if (error && client && client->HasEnded()) {
            _heldReceipts.Hold(receipt, QEL::Client::Service::ProductService::BuyPath);
        } else if (IsVerdict(error)) {
            _heldReceipts.Release(receipt);
            NoteUntold(receipt, false);
            if (error)
                UI::StoreUtilities::ShowPurchaseError(error);
        } else if (IsUntold(receipt)) {
            NoteUntold(receipt, false);
            TellInTurn(ClientErrorManager::TitleOf(KeptPurchaseMessage), KeptPurchaseMessage);
        }
        done();
    };
    SendPurchase(product, false, pending.Receipt, true, Keep(this, onAnswer));
}

PurchaseNotes ProductsManager::GetPurchaseNotes()
{
    PurchaseNotes notes = StoredNotes();
    const LocalPurchaseData pending = GetLocalPurchases();
    const auto isGone = [&](const std::string& receipt) {
        return !pending.Purchases.Any([&](const LocalPurchase& purchase) { return purchase.Receipt == receipt; });
    };
    notes.Untold.RemoveAll(isGone);
    notes.Consumed.RemoveAll(isGone);
    return notes;
}

void ProductsManager::SavePurchaseNotes(const PurchaseNotes& notes)
{
    EncryptedPlayerPrefs::SetString(PURCHASE_NOTES_KEY, base::ToJson(notes).Write());
    EncryptedPlayerPrefs::Save();
}

void ProductsManager::NoteUntold(const std::string& receipt, bool untold)
{
    PurchaseNotes notes = StoredNotes();
    if (notes.Untold.Contains(receipt) == untold)
        return;
    if (untold)
        notes.Untold.Add(receipt);
    else
        notes.Untold.RemoveAll([&](const std::string& noted) { return noted == receipt; });
    SavePurchaseNotes(notes);
}

bool ProductsManager::IsUntold(const std::string& receipt)
{
    return StoredNotes().Untold.Contains(receipt);
}

void ProductsManager::NoteConsumed(const std::string& receipt)
{
    PurchaseNotes notes = StoredNotes();
    if (notes.Consumed.Contains(receipt))
        return;
    notes.Consumed.Add(receipt);
    SavePurchaseNotes(notes);
}

bool ProductsManager::IsConsumed(const std::string& receipt)
{
    return StoredNotes().Consumed.Contains(receipt);
}

void ProductsManager::StoreRestoredPurchases() const
{
    const auto billing = InAppPurchase_Android::Current();
    if (!billing)
        return;
    // The store lists its unconsumed purchases in the order they were charged, at every start. A receipt that is
    // already pending keeps its place: moved back to the front, one that the server keeps failing would be the one
    // re-sent at every login, and those behind it never would.
    // One that the server has refused for good is never sent again.
    LocalPurchaseData data = GetLocalPurchases();
    const RefusedPurchaseData refused = GetRefusedPurchases();
    const int pendingBefore = data.Purchases.Count();
    for (const auto& item : billing->TakeItemsToRestore()) {
        const auto product = FindProductByBundleId(item.bundleId);
        const auto isToken = [&](const auto& purchase) { return purchase.Receipt == item.token; };
        if (product && !data.Purchases.Any(isToken) && !refused.Purchases.Any(isToken))
            data.Purchases.Add({product->ID, item.token});
    }
    if (data.Purchases.Count() != pendingBefore)
        SaveLocalPurchases(data);
}

LocalPurchaseData ProductsManager::GetLocalPurchases()
{
    const std::string stored = EncryptedPlayerPrefs::GetString(LOCAL_PURCHASES_KEY);
    return base::FromJson<LocalPurchaseData>(base::Json::TryParse(stored).value_or(nullptr));
}

void ProductsManager::SaveLocalPurchases(const LocalPurchaseData& data)
{
    EncryptedPlayerPrefs::SetString(LOCAL_PURCHASES_KEY, base::ToJson(data).Write());
    EncryptedPlayerPrefs::Save();
}

void ProductsManager::StoreLocalPurchase(const std::string& productId, const std::string& receipt)
{
    // One write, so that no crash falls between the removal and the return of a receipt.
    LocalPurchaseData data = PurchasesWithout(receipt);
    data.Purchases.Add({productId, receipt});
    SaveLocalPurchases(data);
}

void ProductsManager::DeleteLocalPurchase(const std::string& receipt)
{
    SaveLocalPurchases(PurchasesWithout(receipt));
}
