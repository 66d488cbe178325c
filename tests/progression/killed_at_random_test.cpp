#include "base/numbers.h"
#include "client/data/model/account/user.h"
#include "platform/services/billing.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "tests/support/child_process.h"
#include "tests/support/progression_test.h"
#include "tests/support/temp_folder.h"

#include <chrono>
#include <random>
#include <set>
#include <thread>

namespace {

using base::Json;
using Drops = Answer<Ptr<ProductDropWrapper>>;

const std::string Pack = "emeralds_small";
constexpr auto UrlVariable = "ZANTH_DOOMED_SERVER";
constexpr auto FolderVariable = "ZANTH_DOOMED_DATA";
/// A child buys no more, so that one is sure to be at work on a purchase when it is killed.
constexpr int MostPurchases = 3;

int Setting(const char* variable, int fallback)
{
    const char* value = std::getenv(variable);
    return value ? base::ParseInt(value).value_or(fallback) : fallback;
}

/// The game, headless in a child process, is killed at random moments while it starts, signs in and buys, always
/// against the same sandbox process. After each kill it must start again with the same account, and hold every pack
/// that the device's store charged for. ZANTH_KILLS sets the number of moments, ZANTH_KILL_SEED their draw, and
/// ZANTH_KILL_WITHIN the most milliseconds that a child lives.
class KilledAtRandom : public ProgressionTest {
protected:
    void StartIn(const std::filesystem::path& folder, const std::string& server)
    {
        platform::Preferences::Close();
        platform::Folders::SetDataDir(folder);
        platform::Settings::Override("server.configuration_url", server);
        Restart();
        SignIn();
    }

    [[noreturn]] void BuyUntilKilled()
    {
        std::printf("account %s\n", Manager()->User()->Id.c_str());
        std::fflush(stdout);
        for (int purchase = 0; purchase < MostPurchases; ++purchase) {
            Drops answer;
            Store()->BuyProduct(Store()->GetProductById(Pack), answer.Done());
            RunUntil([&] { return answer.Calls() > 0; });
            std::printf("bought\n");
            std::fflush(stdout);
            RunFor(0.2);
        }
        for (;;)
            RunFor(1);
    }

    /// The device's store keeps every charge, and marks those consumed.
    static std::set<std::string> ChargedOrders(bool unconsumedOnly = false)
    {
        std::set<std::string> orders;
        const Json ledger = Json::TryParse(platform::TryReadFile(platform::Billing::LedgerFile()).value_or(""))
                                .value_or(Json::Array());
        for (const Json& purchase : ledger.Items()) {
            if (!unconsumedOnly || !purchase["consumed"].BoolOr(false))
                orders.insert(purchase["purchaseInfo"]["orderId"].AsString());
        }
        return orders;
    }

    static int PacksGranted()
    {
        return Stat()->IAPCurrency / Store()->GetProductById(Pack)->FeaturedItems[0]->Quantity;
    }

    /// Logs in until no receipt waits, and the device's store has consumed every charge. One is settled a login.
    void Settle()
    {
        const int mostLogins
            = std::ssize(ChargedOrders(true)) + ProductsManager::GetLocalPurchases().Purchases.Count() + 2;
        for (int login = 0; login < mostLogins; ++login) {
            if (ProductsManager::GetLocalPurchases().Purchases.IsEmpty() && ChargedOrders(true).empty())
                return;
            Restart();
            SignIn();
        }
        FAIL() << "receipts are still waiting after " << mostLogins << " logins";
    }

    TempFolder Folder;
};

TEST_F(KilledAtRandom, TheGameStartsAgainWithTheSameAccountAndEveryPaidPurchase)
{
    if (const char* folder = std::getenv(FolderVariable)) {
        StartIn(folder, std::getenv(UrlVariable));
        BuyUntilKilled();
    }

    ChildProcess sandbox({ChildProcess::OwnProgram("zanth-sandbox"), "--port", "0", "--data-dir", Folder / "sandbox"});
    const std::string server = sandbox.ReadLine();
    const std::filesystem::path data = Folder / "game";
    std::mt19937 dice(static_cast<unsigned>(Setting("ZANTH_KILL_SEED", 1)));
    std::uniform_int_distribution<int> lifetime(0, Setting("ZANTH_KILL_WITHIN", 4000));
    std::set<std::string> charged;
    std::string account;

    const int moments = Setting("ZANTH_KILLS", 3);
    for (int moment = 1; moment <= moments; ++moment) {
        const int milliseconds = lifetime(dice);
        // On a slow machine every moment so far may have come before the first charge: the last child then lives
        // until it has bought, and is killed at its random moment after that.
        const bool mustBuy = moment == moments && charged.empty();
        SCOPED_TRACE(fmt::format(
            "killed after {} ms{}, the {}th time", milliseconds, mustBuy ? " after a purchase" : "", moment));
        {
            ChildProcess child(
                {"env", fmt::format("{}={}", FolderVariable, data.string()), fmt::format("{}={}", UrlVariable, server),
                    "TMPDIR=" + Folder.Path().string(), ChildProcess::OwnProgram("zanth-tests"), "--gtest_brief=1",
                    "--gtest_filter=KilledAtRandom.TheGameStartsAgainWithTheSameAccountAndEveryPaidPurchase"});
            std::vector<std::string> lines;
            for (std::string line = mustBuy ? child.ReadLine() : ""; !line.empty(); line = child.ReadLine()) {
                lines.push_back(line);
                if (line == "bought")
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            child.Kill();
            for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine())
                lines.push_back(line);
            for (const std::string& line : lines) {
                if (!line.starts_with("account "))
                    continue;
                if (account.empty())
                    account = line.substr(line.find(' ') + 1);
                EXPECT_EQ(line, "account " + account);
            }
        }

        platform::Folders::SetDataDir(data);
        const std::set<std::string> left = ChargedOrders();
        charged.insert(left.begin(), left.end());
        StartIn(data, server);
        if (account.empty())
            account = Manager()->User()->Id;
        ASSERT_EQ(Manager()->User()->Id, account);
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_EQ(PacksGranted(), std::ssize(charged));
        // The next child opens what this game has stored.
        platform::Preferences::Close();
    }
    EXPECT_FALSE(charged.empty()) << "no child lived long enough to buy";
}

}  // namespace
