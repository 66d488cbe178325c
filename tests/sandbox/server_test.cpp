/*
 * Tests the sandbox server, first within the process and at the end as a program of its own. The
 * Sandbox fixture signs in a guest whose token goes with every trade, while AsPlayer reaches the
 * same player's records without a request. Its tests cover repeated, refused and malformed
 * requests, and game data that changes under a client. The last two tests work on a temporary data
 * folder, because the port and the accounts must outlive the server that first had them.
 */
#include "base/clock.h"
#include "platform/net/http_transfer.h"
#include "sandbox/route.h"
#include "sandbox/server.h"
#include "tests/support/child_process.h"
#include "tests/support/guest_login.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

const Route TestRoutes[] = {
    {"/test/trade",
        [](Call& call) {
            // The grant comes before the payment on purpose: when the payment is refused, there is
            // already a change to undo. The other way round, a refusal would leave nothing for the
            // test to see.
            call.Me().Grant(ItemType::PrismCurrency, 1);
            call.Me().Pay(ItemType::HardCurrency, call["price"].AsInt());
        }},
};

class Sandbox : public testing::Test {
protected:
    Sandbox()
    {
        base::Clock::Simulate();
        Login = LogInNewGuest([this](Request request) { return Host.Serve(request); });
    }

    // The request id is what marks a repeat, so a test chooses it: the same id with the same price
    // is a repeat, and anything else is a new trade.
    Json Trade(int price, const std::string& requestId)
    {
        return Host.Serve({.Path = "/test/trade",
            .Headers = Json::Object({{"qel-token", Login["headers"]["token"]}, {"qel-req-id", requestId}}),
            .Body = Json::Object({{"price", price}})});
    }

    // Runs under the account's id, not its token, so it can arrange or inspect records that no
    // route offers.
    void AsPlayer(const std::function<void(Player&)>& work)
    {
        Host.Run(Login["user"]["_id"].AsString(), [&](Call& call) { work(call.Me()); });
    }

    Server Host;
    Json Login;
};

TEST_F(Sandbox, ANewPlayerIsAsTheClientExpects)
{
    EXPECT_TRUE(Login.Has("ts") && Login.Has("gamedata") && Login.Has("res_id") && Login["headers"].Has("android-key"));
    EXPECT_THAT(Login["user"]["nickname"].AsString(), testing::MatchesRegex("[A-Za-z]+#[0-9]+"));
    AsPlayer([](Player& player) {
        EXPECT_FALSE(player.Settings().Has("fte"));
        EXPECT_EQ(player.Hero(player.User()["sel_chr"])["sel_companions"].Size(), 2);
        EXPECT_TRUE(FindBy(player.Campaigns(), "chapter", 0) && FindBy(player.Campaigns(), "chapter", 1));
    });
}

TEST_F(Sandbox, ARepeatIsAnsweredAgainAndARefusalUndoesEverything)
{
    // With 3 premium and 10 iap, the trade for 5 takes all 3 premium and then 2 iap, which leaves
    // 8. The trade for 9 is therefore one short and must be refused.
    AsPlayer([](Player& player) {
        player.Stat().Set("premium", 3);
        player.Stat().Set("iap", 10);
    });

    const Json first = Trade(5, "a");
    // The whole envelope is compared, res_id included, so a second run of the handler would show.
    EXPECT_EQ(Trade(5, "a"), first);
    EXPECT_EQ(Trade(9, "b")["error"]["message"], "ID_ERROR_CANNOT_PAY");
    EXPECT_EQ(Trade(-1, "c")["error"]["statusCode"], Status::BadRequest);

    // The id was used before, but the price differs, so this is a new trade: iap goes from 8 to 7,
    // and prism from 1 to 2. A repeat that had been paid again, or a grant left over from a
    // refused trade, would spoil these numbers.
    const Json sameIdOtherBody = Trade(1, "a");
    EXPECT_EQ(Only(sameIdOtherBody["stat"], {"premium", "iap", "prism"}),
        Json::Parse(R"({"premium": 0, "iap": 7, "prism": 2})"));
    EXPECT_NE(sameIdOtherBody["res_id"], first["res_id"]);
    EXPECT_FALSE(first.Has("headers"));
}

TEST_F(Sandbox, StrangersAndMalformedRequestsAreRefused)
{
    const Json signedIn = Json::Object({{"qel-token", Login["headers"]["token"]}});
    // A missing token and one that is no token, here the account's id, get the same status. The
    // last two cases are signed in and reach the trade with a price that is absent or is text.
    const std::pair<Request, int> cases[] = {
        {{.Path = "/user/stat"}, Status::TokenExpired},
        {{.Path = "/user/stat", .Headers = Json::Object({{"qel-token", Login["user"]["_id"]}})}, Status::TokenExpired},
        {{.Path = "/user/login/guest"}, Status::NotFound},
        {{.Path = "/no/such/path", .Headers = signedIn}, Status::NotFound},
        {{.Path = "/test/trade", .Headers = signedIn}, Status::BadRequest},
        {{.Path = "/test/trade", .Headers = signedIn, .Body = Json::Object({{"price", "free"}})}, Status::BadRequest},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(Host.Serve(request)["error"]["statusCode"], status) << request.Path;
}

TEST_F(Sandbox, TheDocumentsMoveWhenTheirContentChanges)
{
    // The constant changes after the login, so the next answer of any kind, here a trade for
    // nothing, must point to a new url and hash.
    Host.Data().SetConstant("heartbeat_timeout", 7);
    const Json changed = Trade(0, "a")["gamedata"];
    EXPECT_NE(changed["url"], Login["gamedata"]["url"]);
    EXPECT_NE(changed["hash"], Login["gamedata"]["hash"]);
}

TEST(SandboxPort, ARunWithoutAPortTakesTheOneUsedBeforeWithItsFolder)
{
    base::Clock::Simulate();
    // An empty optional and a zero are different inputs: the zero counts as a port given, yet the
    // server must remember the port it really got in both cases.
    for (const std::optional<int> first : {std::optional<int>{}, std::optional<int>{0}}) {
        const TempFolder data;
        int before = 0;
        {
            // The inner scope ends this server before the next one starts, so that its port is
            // free again. The folder is declared outside and lasts for both.
            const Server server({.DataFolder = data.Path(), .Port = first});
            before = server.Port();
        }
        const Server again({.DataFolder = data.Path()});
        EXPECT_EQ(again.Port(), before) << (first ? "a port given" : "a port chosen");
    }
}

TEST(SandboxProgram, KeepsItsPortAndItsAccountsThroughAKill)
{
    base::Clock::Simulate();
    const TempFolder data;
    const std::vector<std::string> command{ChildProcess::OwnProgram("zanth-sandbox"), "--data-dir", data.Path()};
    // Held in an optional so that the program can be replaced by a second run of the same command.
    std::optional<ChildProcess> program(command);
    const std::string configurationUrl = program->ReadLine();
    ASSERT_THAT(configurationUrl, testing::MatchesRegex("http://127.0.0.1:[0-9]+/config.json"));

    // Does for the program what Host.Serve does for the fixture, so LogInNewGuest can use either.
    // The path replaces the last part of the configuration's address: what stood before
    // "/config.json" is kept, and "/user/login/token" follows it.
    const auto post = [&](const Request& request) {
        platform::HttpRequest http{
            .Method = "POST", .Url = configurationUrl.substr(0, configurationUrl.rfind('/')) + request.Path};
        for (const auto& [name, value] : request.Headers.Members())
            http.Headers.Set(name, value.AsString());
        Json envelope;
        const auto transfer = platform::HttpTransfer::Start(
            http, {}, [&](auto, platform::HttpResponse response) { envelope = Json::Parse(response.Body); });
        // The callback writes to a local by reference, so the answer has to arrive during this
        // call, while both the envelope and the transfer are still alive.
        platform::Network::Service();
        return envelope;
    };
    const Json login = LogInNewGuest(post);

    // The optional destroys the first process before it constructs the second, so the two never
    // share the folder or compete for the port.
    program.emplace(command);
    EXPECT_EQ(program->ReadLine(), configurationUrl);
    // The token comes from before the restart. That it still leads to the same account shows that
    // the account was kept in the folder.
    const Json again
        = post({.Path = "/user/login/token", .Headers = Json::Object({{"qel-token", login["headers"]["token"]}})});
    EXPECT_EQ(again["user"]["_id"].AsString(), login["user"]["_id"].AsString());
}

}  // namespace
}  // namespace sandbox
