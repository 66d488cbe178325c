#include "base/clock.h"
#include "base/log.h"
#include "client/client.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "platform/base64.h"
#include "platform/services/billing.h"
#include "platform/services/stand_in.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "progression/billing/in_app_purchase_android.h"
#include "progression/billing/receipts.h"
#include "tests/support/child_process.h"
#include "tests/support/progression_test.h"
#include "tests/support/temp_folder.h"

#include <csignal>
#include <set>

namespace {

using base::Json;
using Drops = Answer<Ptr<ProductDropWrapper>>;

const std::string Pack = "emeralds_small";
const std::string BuyPath = "/products/buy";

Drops BuyPack(const std::string& pack = Pack)
{
    Drops answer;
    ProgressionTest::Store()->BuyProduct(ProgressionTest::Store()->GetProductById(pack), answer.Done());
    return answer;
}

int EmeraldsIn(const std::string& pack)
{
    return ProgressionTest::Store()->GetProductById(pack)->FeaturedItems[0]->Quantity;
}

int PacksGranted()
{
    return ProgressionTest::Stat()->IAPCurrency / EmeraldsIn(Pack);
}

List<std::string> PendingReceipts()
{
    return ProductsManager::GetLocalPurchases().Purchases.Map([](const auto& purchase) { return purchase.Receipt; });
}

std::string ReceiptOf(std::string_view order)
{
    return platform::ToBase64(
        fmt::format(R"({{"purchaseInfo": {{"orderId": "{}", "productId": "{}"}}}})", order, Pack));
}

TEST(IosReceipt, IsReadWithoutReachingTheLog)
{
    std::string log;
    const base::LogHook hook([&log](const base::LogEntry& entry) { log += entry.Message; });
    iOSReceipt receipt;
    receipt.ParseReceipt("9007199254740993");
    EXPECT_EQ(receipt.transaction_id, 9007199254740993);
    receipt.ParseReceipt("9007 and more");
    EXPECT_EQ(receipt.transaction_id, 0);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("9007")));
}

using Receipts = ProgressionTest;

TEST_F(Receipts, TheBillingKeyIsUnscrambledWithThePadOfTheSettings)
{
    const auto keyReadWith = [](const char* pad) {
        platform::Settings::Override("billing.scrambling_pad", pad);
        InAppPurchaseManager::Initialize(platform::ToBase64("ZWH"));
        return platform::StandIn::State().BillingKey;
    };
    EXPECT_EQ(keyReadWith("12"), "key");
    EXPECT_EQ(keyReadWith(""), "ZWH");
}

TEST_F(Receipts, APurchaseIsGrantedAndConsumedAtOnceAndCanBeMadeAgain)
{
    EXPECT_THAT(BuyPack().Result()->Drops, testing::SizeIs(1));
    EXPECT_EQ(PacksGranted(), 1);
    EXPECT_THAT(PendingReceipts(), testing::IsEmpty());
    EXPECT_THAT(platform::StandIn::Calls("Billing.ConsumeProduct"), testing::ElementsAre(Pack));
    RunFor(1);
    EXPECT_THAT(TextOf("Message"), testing::HasSubstr("No money was charged"));
    EXPECT_THAT(BuyPack().Result()->Drops, testing::SizeIs(1));
    EXPECT_EQ(PacksGranted(), 2);

    LogInAgain();
    EXPECT_THAT(RequestsTo(BuyPath), testing::IsEmpty());
    EXPECT_EQ(PacksGranted(), 2);
}

TEST_F(Receipts, ACanceledPurchaseIsSilentAndARejectedOneIsDropped)
{
    platform::Settings::Override("billing.outcome", "cancel");
    EXPECT_TRUE(BuyPack().Error()->silent);
    EXPECT_THAT(RequestsTo(BuyPath), testing::IsEmpty());

    Drops forged;
    Store()->CallBuyProduct(Store()->GetProductById("emeralds_large"), false, ReceiptOf("cheap"), forged.Done());
    EXPECT_THAT(PendingReceipts(), testing::SizeIs(1));
    EXPECT_EQ(forged.Error()->statusCode, 400);
    EXPECT_EQ(forged.Error()->message, "ID_ERROR_PURCHASE_REFUSED");
    EXPECT_THAT(PendingReceipts(), testing::IsEmpty());
}

TEST_F(Receipts, EachIsSentInTurnAtALoginAndAnUnknownProductBlocksNone)
{
    ProductsManager::StoreLocalPurchase("withdrawn", "x");
    ProductsManager::StoreLocalPurchase(Pack, ReceiptOf("a"));
    ProductsManager::StoreLocalPurchase(Pack, ReceiptOf("b"));
    LogInAgain();
    ASSERT_TRUE(RunUntil([] { return PendingReceipts().Count() == 1; }));
    EXPECT_THAT(PendingReceipts(), testing::ElementsAre("x"));
    EXPECT_EQ(PacksGranted(), 2);
}

TEST_F(Receipts, OneThatTheServerKeepsFailingStarvesNoneBehindIt)
{
    // Three purchases that the store charged and the server could not take: both keep them.
    const std::string packs[] = {Pack, "emeralds_pouch", "emeralds_large"};
    Sandbox.Plan().FailWith(BuyPath, Json::Object({{"statusCode", 500}}), sandbox::Faults::Always);
    for (const std::string& pack : packs)
        EXPECT_EQ(BuyPack(pack).Error()->statusCode, 500);
    Sandbox.Plan().Clear();
    const List<std::string> pending = PendingReceipts();
    ASSERT_THAT(pending, testing::SizeIs(3));

    // The oldest fails with 500 at every try of every login, as the store lays it first again at each start.
    Sandbox.OnRequest = [this, hear = Sandbox.OnRequest, failing = pending[0]](const sandbox::Request& request) {
        hear(request);
        if (request.Path == BuyPath && request.Body["receipt"] == failing)
            Sandbox.Plan().Fail(BuyPath, 500);
    };
    for (int login = 0; login < 4; ++login) {
        LogInAgain();
        RunFor(20);
    }
    EXPECT_EQ(Stat()->IAPCurrency, EmeraldsIn(packs[1]) + EmeraldsIn(packs[2]));
    EXPECT_THAT(PendingReceipts(), testing::ElementsAre(pending[0]));
}

TEST_F(Receipts, ARefusalIsToldAsSuchThoughTheBalanceRoseMeanwhile)
{
    // While the purchase is on its way, the answer of another request brings a balance that rose by as much, as a
    // reward would. The server's refusal is still its word: nothing arrived, and the store keeps the charge to refund.
    Sandbox.Plan().FailWith(BuyPath, Json::Object({{"statusCode", 400}, {"message", "ID_ERROR_BAD_RECEIPT"}}));
    Sandbox.OnRequest = [hear = Sandbox.OnRequest](const sandbox::Request& request) {
        hear(request);
        if (request.Path == BuyPath) {
            Stat()->PremiumCurrency = Stat()->PremiumCurrency + EmeraldsIn(Pack);
            GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::USER_STATS_UPDATED);
        }
    };
    const Drops refused = BuyPack();
    ASSERT_TRUE(refused.Error());
    EXPECT_EQ(refused.Error()->message, "ID_ERROR_PURCHASE_REFUSED");
    EXPECT_THAT(platform::StandIn::Calls("Billing.ConsumeProduct"), testing::IsEmpty()) << "the charge is lost";
    EXPECT_THAT(PendingReceipts(), testing::IsEmpty());
    EXPECT_TRUE(ProductsManager::RefundOf(Pack).has_value());
}

TEST_F(Receipts, NoChargeIsConsumedThatTheServerHasNotConfirmed)
{
    // The device's store keeps every charge, and marks those consumed, or refunded once it has given them back.
    const auto ledgerOrders = [](bool unsettledOnly = false) {
        std::set<std::string> orders;
        const Json ledger = Json::TryParse(platform::TryReadFile(platform::Billing::LedgerFile()).value_or(""))
                                .value_or(Json::Array());
        for (const Json& purchase : ledger.Items()) {
            if (!unsettledOnly || !(purchase["consumed"].BoolOr(false) || purchase["refunded"].BoolOr(false)))
                orders.insert(purchase["purchaseInfo"]["orderId"].AsString());
        }
        return orders;
    };
    constexpr double RefundAfterHours = 1;
    platform::Settings::Override("billing.refund_after_hours", RefundAfterHours);
    std::set<std::string> charged;

    // The first charge is refused for good, and stays unconsumed at the store; the second is kept for the server.
    Sandbox.Plan().FailWith(BuyPath, Json::Object({{"statusCode", 400}, {"message", "ID_ERROR_BAD_RECEIPT"}}));
    const Drops first = BuyPack();
    EXPECT_EQ(first.Error()->statusCode, 400);
    EXPECT_EQ(first.Error()->message, "ID_ERROR_PURCHASE_REFUSED");
    // An hour, not 59 minutes and some seconds.
    EXPECT_THAT(first.Error()->messageValue, testing::StartsWith("01")) << "the player is not told when it sells again";
    const std::string refused = LastRequestTo(BuyPath).Body["receipt"].AsString();
    charged.merge(ledgerOrders());
    Sandbox.Plan().FailWith(BuyPath, Json::Object({{"statusCode", 500}}), sandbox::Faults::Always);
    const Drops second = BuyPack();
    ASSERT_TRUE(second.Error());
    Sandbox.Plan().Clear();
    charged.merge(ledgerOrders());
    if (charged.size() == 1) {
        // As a real store, it holds one unconsumed purchase of a product, and gives back the refused one first.
        EXPECT_EQ(second.Error()->message, "ID_ERROR_STORE_REFUND_PENDING");
        EXPECT_FALSE(second.Error()->messageValue.empty());
        EXPECT_EQ(RequestsTo(BuyPath).Count(), 1);
    }

    // The store lays the refused charge back at every start, and it is never sent again: the same receipt would only
    // meet the same answer.
    int refusedSent = 0;
    Sandbox.OnRequest = [&, hear = Sandbox.OnRequest](const sandbox::Request& request) {
        hear(request);
        refusedSent += request.Path == BuyPath && request.Body["receipt"] == refused;
    };
    for (int login = 0; login < 3; ++login) {
        LogInAgain();
        RunFor(5);
    }
    EXPECT_EQ(refusedSent, 0);
    EXPECT_THAT(PendingReceipts(), testing::IsEmpty());
    EXPECT_EQ(ledgerOrders(true).size(), 1u) << "the refused charge";

    // Once the store has given it back, the item sells again, and the new charge arrives.
    base::Clock::Advance(RefundAfterHours * 3600);
    LogInAgain();
    EXPECT_THAT(BuyPack().Result()->Drops, testing::SizeIs(1));
    charged.merge(ledgerOrders());
    EXPECT_EQ(refusedSent, 0);
    EXPECT_EQ(PacksGranted() + 1, std::ssize(charged)) << "a charge was lost, or the refused one granted";
    EXPECT_THAT(ledgerOrders(true), testing::IsEmpty());
    EXPECT_THAT(ProductsManager::GetRefusedPurchases().Purchases, testing::IsEmpty());
}

TEST_F(Receipts, AScreenThatWaitsForTheStoreDoesNotHearAnOldReceipt)
{
    platform::Settings::Override("billing.outcome", "stall");
    const Drops waiting = BuyPack();
    ProductsManager::StoreLocalPurchase(Pack, ReceiptOf("old"));
    bool isSettled = false;
    Store()->ValidateOldReceipts([&] { isSettled = true; });
    RunUntil([&] { return isSettled; });
    EXPECT_EQ(waiting.Calls(), 0);
}

TEST_F(Receipts, APurchaseOutlivesItsBridgeAndTheStoresConnection)
{
    const Drops answer = BuyPack();
    platform::Settings::Override("billing.available", false);
    InAppPurchaseManager::Initialize("a2V5");
    answer.Wait();
    EXPECT_EQ(PacksGranted(), 1);
}

/// A paid purchase that the server fails, and how the player goes on.
struct KeptCase {
    const char* Name;
    /// The status of the failure; 0 when nothing answers.
    int Status;
    /// Kept purchases, each of another product, as the store sells no second of one while the first is unsettled.
    int Purchases;
    /// Whether the game starts again while the server still fails them.
    bool Restarts;
};

class KeptReceipts : public ProgressionTest, public testing::WithParamInterface<KeptCase> {
protected:
    static constexpr const char* Packs[] = {"emeralds_small", "emeralds_pouch"};

    void FailPurchases()
    {
        const KeptCase& kept = GetParam();
        // A server that turns a purchase away for its session ends it, and the game signs in again: once is enough.
        const int times = kept.Status == 420 ? 1 : sandbox::Faults::Always;
        if (kept.Status == 0)
            Sandbox.Plan().Stall(BuyPath, 1000, times);
        else
            Sandbox.Plan().Fail(BuyPath, kept.Status, times);
    }

    static int EmeraldsBought()
    {
        int emeralds = 0;
        for (int purchase = 0; purchase < GetParam().Purchases; ++purchase)
            emeralds += EmeraldsIn(Packs[purchase]);
        return emeralds;
    }
};

TEST_P(KeptReceipts, GoAgainInTheSessionByThePaceOfTheirPathAndEachArrivesOnce)
{
    const KeptCase& kept = GetParam();
    for (int purchase = 0; purchase < kept.Purchases; ++purchase) {
        FailPurchases();
        const Drops answer = BuyPack(Packs[purchase]);
        // The player is told that it is kept, and the alert leads back to the title: the game signs in again. A
        // server that calls the token expired ends the session without a word.
        const auto client = Manager()->Client();
        ASSERT_TRUE(RunUntil([&] { return answer.Calls() > 0 || client->HasEnded(); }, 300));
        if (answer.Calls() > 0)
            EXPECT_EQ(answer.Error()->message, "ID_ERROR_PURCHASE_KEPT");
        RunFor(1);
        if (IsVisible("GenericPopupDialogue"))
            Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
        if (client->HasEnded())
            SignIn();
    }
    if (kept.Restarts) {
        Restart();
        SignIn();
    }

    // While the server fails them, each goes again in turn, one at a time, every wait twice the last: 10, 20, 40, 80,
    // 160 and 300 seconds, each post with its three attempts.
    const int postsBefore = RequestsTo(BuyPath).Count();
    std::set<std::string> posted;
    // The attempts of one receipt, then those of the next: two that went at once would take turns.
    List<int> runs;
    std::string last;
    const auto hear = Sandbox.OnRequest;
    Sandbox.OnRequest = [&](const sandbox::Request& request) {
        hear(request);
        if (request.Path != BuyPath)
            return;
        const std::string receipt = request.Body["receipt"].AsString();
        posted.insert(receipt);
        const bool isNext = receipt != std::exchange(last, receipt);
        if (runs.IsEmpty() || isNext)
            runs.Add(0);
        ++runs[runs.Count() - 1];
    };
    RunFor(600);
    Sandbox.OnRequest = hear;
    const int postsWhileFailing = RequestsTo(BuyPath).Count() - postsBefore;
    if (kept.Status != 420) {
        EXPECT_EQ(std::ssize(posted), kept.Purchases) << "each goes in its turn, in this session";
        // The first may have set out before the count, the last may still go on.
        for (int run = 1; run + 1 < runs.Count(); ++run)
            EXPECT_EQ(runs[run] % 3, 0) << "two receipts went at once: " << runs[run] << " attempts in a row";
        EXPECT_LE(postsWhileFailing, 3 * 6 * kept.Purchases);
        EXPECT_EQ(Stat()->IAPCurrency, 0);
    }

    // The server takes them again: every kept receipt arrives in this session, within the longest wait, and once.
    Sandbox.Plan().Clear();
    ASSERT_TRUE(RunUntil([] { return PendingReceipts().IsEmpty(); }, 300 + 3 * 60));
    EXPECT_EQ(Stat()->IAPCurrency, EmeraldsBought());
    EXPECT_THAT(platform::StandIn::Calls("Billing.ConsumeProduct"), testing::SizeIs(kept.Purchases));
    LogInAgain();
    RunFor(60);
    EXPECT_EQ(Stat()->IAPCurrency, EmeraldsBought());
}

INSTANTIATE_TEST_SUITE_P(, KeptReceipts,
    testing::Values(KeptCase{"ServerError", 500, 1, false}, KeptCase{"Unavailable", 503, 1, false},
        KeptCase{"TokenRefused", 420, 1, false}, KeptCase{"NoAnswer", 0, 1, false},
        KeptCase{"TwoServerErrors", 500, 2, false}, KeptCase{"TwoUnavailable", 503, 2, false},
        KeptCase{"TwoNoAnswer", 0, 2, false}, KeptCase{"TwoTokensRefused", 420, 2, false},
        KeptCase{"ServerErrorOverARestart", 500, 1, true}, KeptCase{"TwoServerErrorsOverARestart", 500, 2, true},
        KeptCase{"TwoNoAnswerOverARestart", 0, 2, true}, KeptCase{"TwoUnavailableOverARestart", 503, 2, true}),
    [](const auto& info) { return std::string(info.param.Name); });

enum class Mishap { KilledAfterCharge, KilledAfterPosting, AnswerLost, ServerFailsTwice };
DESCRIBE_ENUM(Mishap, KilledAfterCharge, KilledAfterPosting, AnswerLost, ServerFailsTwice);

/// Each test runs itself in a child process, which buys and is killed, and then plays on with what that has left.
class KilledWhileBuying : public ClientTest, public testing::WithParamInterface<Mishap> {
protected:
    static constexpr auto FolderVariable = "ZANTH_DOOMED_DATA";

    /// The game with its built-in sandbox, both on disk.
    void StartIn(const std::filesystem::path& folder)
    {
        platform::Preferences::Close();
        platform::Folders::SetDataDir(folder);
        _server.emplace(sandbox::ServerOptions{.DataFolder = folder / "sandbox"});
        platform::Settings::Override("server.configuration_url", _server->ConfigurationUrl());
        Restart();
        SignIn();
    }

    [[noreturn]] static void Die()
    {
        std::puts("killed");
        std::fflush(stdout);
        std::raise(SIGKILL);
        std::abort();
    }

    void BuyUntilKilled()
    {
        int posts = 0;
        _server->OnRequest = [&](const sandbox::Request& request) {
            posts += request.Path == BuyPath;
            if (posts > 0 && GetParam() == Mishap::KilledAfterPosting)
                Die();
        };
        if (GetParam() == Mishap::AnswerLost)
            _server->Plan().LoseAnswer(BuyPath);
        if (GetParam() == Mishap::ServerFailsTwice)
            _server->Plan().Fail(BuyPath, 500, sandbox::Faults::Always);

        for (int purchase = 1; purchase <= Purchases(); ++purchase) {
            BuyPack(Packs[purchase - 1]);
            if (GetParam() != Mishap::KilledAfterCharge)
                RunUntil([&] { return posts >= purchase && PendingReceipts().Count() == purchase; });
        }
        Die();
    }

    void RunChildIn(const TempFolder& folder)
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        ChildProcess child({"env", fmt::format("{}={}", FolderVariable, (folder / "data").string()),
            "TMPDIR=" + folder.Path().string(), ChildProcess::OwnProgram("zanth-tests"), "--gtest_brief=1",
            fmt::format("--gtest_filter={}.{}", test->test_suite_name(), test->name())});
        std::string line = child.ReadLine();
        while (!line.empty() && line != "killed")
            line = child.ReadLine();
        ASSERT_EQ(line, "killed");
        child.Wait();
    }

    static int Purchases() { return GetParam() == Mishap::ServerFailsTwice ? 2 : 1; }

    /// Two products: the store sells no second of one while the first waits for the server.
    static constexpr const char* Packs[] = {"emeralds_small", "emeralds_pouch"};

    static int EmeraldsBought()
    {
        int emeralds = 0;
        for (int purchase = 0; purchase < Purchases(); ++purchase)
            emeralds += EmeraldsIn(Packs[purchase]);
        return emeralds;
    }

    TempFolder Folder;

private:
    std::optional<sandbox::Server> _server;
};

TEST_P(KilledWhileBuying, WhatWasPaidIsGrantedExactlyOnce)
{
    if (const char* folder = std::getenv(FolderVariable)) {
        StartIn(folder);
        BuyUntilKilled();
    }
    ASSERT_NO_FATAL_FAILURE(RunChildIn(Folder));

    platform::Folders::SetDataDir(Folder / "data");
    // Once a receipt has been posted, the game's own record of it must be enough.
    if (GetParam() != Mishap::KilledAfterCharge)
        ASSERT_TRUE(std::filesystem::remove(platform::Billing::LedgerFile()));
    StartIn(Folder / "data");
    for (int login = 0; login < Purchases(); ++login) {
        Restart();
        SignIn();
    }
    EXPECT_EQ(ProgressionTest::Stat()->IAPCurrency, EmeraldsBought());
    EXPECT_THAT(PendingReceipts(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, KilledWhileBuying,
    testing::Values(
        Mishap::KilledAfterCharge, Mishap::KilledAfterPosting, Mishap::AnswerLost, Mishap::ServerFailsTwice),
    [](const auto& info) { return EnumName(info.param); });

}  // namespace
