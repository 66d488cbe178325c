#include "client/client.h"
#include "client/client_error_manager.h"
#include "tests/support/hub_test.h"
#include "ui/framework/loading/throbber_controller.h"

namespace {

using QEL::Client::ClientErrorManager;

constexpr auto HeartbeatPath = "/user/heartbeat";
constexpr auto AlertText = "GenericPopupDialogue/Frame/Body/Note/Message";
/// Longer than any test runs.
constexpr double Never = 1e7;
/// How long the player stays idle in the hub: half an hour, in which a heartbeat answered at every call goes 21 times,
/// one every 90 seconds.
constexpr int Idle = 1800;

/// What the corner shows of the line.
enum class Corner {
    Clear,
    /// A heartbeat that hangs is a slow request, and the corner says so while it waits.
    MayShow,
    /// From soon after the server goes until it answers again.
    ShowsTillReturn,
};

/// What the heartbeat meets while the player stays in the hub.
struct Trouble {
    const char* Name;
    void (*Begin)(sandbox::Server&);
    /// Whether the server counts as away for a while, and not only one path as failing.
    bool Away;
    Corner Shows;
    /// The seconds after which the server answers again, if it does.
    std::optional<int> Returns;
    /// Heartbeat requests in `Idle` seconds, every attempt counted.
    int MostAttempts;
};

const Trouble Troubles[] = {
    {"Fails500", [](sandbox::Server& server) { server.Plan().Fail(HeartbeatPath, 500, sandbox::Faults::Always); },
        false, Corner::Clear, std::nullopt, 30},
    {"Fails503", [](sandbox::Server& server) { server.Plan().Fail(HeartbeatPath, 503, sandbox::Faults::Always); },
        false, Corner::Clear, std::nullopt, 30},
    // The heartbeat's own connection hangs; the socket, and every other request, stay answered.
    {"NeverAnswered",
        [](sandbox::Server& server) { server.Plan().Stall(HeartbeatPath, Never, sandbox::Faults::Always); }, false,
        Corner::MayShow, std::nullopt, 21},
    // The server stops, with the connections that it had, and starts again later.
    {"Outage",
        [](sandbox::Server& server) {
            server.Plan().Stall("*", Never, sandbox::Faults::Always);
            server.DropSockets(false);
        },
        true, Corner::ShowsTillReturn, 300, 30},
    // What stands before the server answers for it, at every path, that it is unavailable: nothing is served, but
    // the line is up. While it lasts the heartbeat goes by the pace alone.
    {"EveryPathFails503", [](sandbox::Server& server) { server.Plan().Fail("*", 503, sandbox::Faults::Always); }, true,
        Corner::Clear, 300, 40},
};

class Heartbeat : public HubTest, public testing::WithParamInterface<Trouble> {
protected:
    static bool IsSignShowing()
    {
        return WindowsManager::Instance()->ThrobberControl()->ThrobberDependencies().Contains(
            "heartbeat_throbber_False");
    }

    static bool IsServerAway() { return ClientManager::Instance()->Client()->IsServerAway(); }

    void ComeBack()
    {
        Server().Plan().Clear();
        Server().DropSockets(true);
    }
};

TEST_P(Heartbeat, IdleInTheHubItKeepsItsPaceAndTheCornerSpeaksOnlyOfTheLine)
{
    const Trouble& trouble = GetParam();
    Arrive();
    const int before = RequestsTo(HeartbeatPath).Count();
    trouble.Begin(Server());

    int signSeconds = 0;
    int awaySeconds = 0;
    std::optional<int> signGoneAfterReturn;
    for (int second = 0; second < Idle; ++second) {
        if (trouble.Returns && second == *trouble.Returns)
            ComeBack();
        RunFor(1);
        const bool sign = IsSignShowing();
        signSeconds += sign;
        awaySeconds += IsServerAway();
        if (trouble.Returns && second >= *trouble.Returns && !sign && !signGoneAfterReturn)
            signGoneAfterReturn = second - *trouble.Returns;
        ASSERT_FALSE(IsVisible(AlertText)) << "after " << second << " s: " << TextOf(AlertText);
        ASSERT_FALSE(ClientErrorManager::FatalErrorActive) << "after " << second << " s";
    }

    // Each heartbeat makes its three attempts at most, then waits its interval, and longer as its failures in a row
    // grow: at every interval, the three attempts of a failing heartbeat would come to 60 in the half hour.
    const int attempts = RequestsTo(HeartbeatPath).Count() - before;
    EXPECT_LE(attempts, trouble.MostAttempts);
    EXPECT_GE(attempts, 6) << "it goes on";
    EXPECT_FALSE(ClientManager::Instance()->Client()->HasEnded());
    EXPECT_EQ(awaySeconds > 0, trouble.Away) << awaySeconds << " s away";
    EXPECT_FALSE(IsServerAway());
    switch (trouble.Shows) {
    case Corner::Clear:
        EXPECT_EQ(signSeconds, 0);
        break;
    case Corner::MayShow:
        break;
    case Corner::ShowsTillReturn:
        EXPECT_GT(signSeconds, *trouble.Returns - 60) << "the corner shows the line down";
        ASSERT_TRUE(signGoneAfterReturn);
        EXPECT_LE(*signGoneAfterReturn, 10) << "the corner clears once the server answers again";
        EXPECT_FALSE(IsSignShowing());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(, Heartbeat, testing::ValuesIn(Troubles), [](const auto& info) { return info.param.Name; });

}  // namespace

namespace {

constexpr auto StatPath = "/user/stat";

/// The chat's check of the player's guild asks for the statistics every minute by itself.
class GuildCheck : public HubTest, public testing::WithParamInterface<int> {};

TEST_P(GuildCheck, IdleInTheHubItAsksAFailingStatPathByThePaceAlone)
{
    Arrive();
    const int before = RequestsTo(StatPath).Count();
    Server().Plan().Fail(StatPath, GetParam(), sandbox::Faults::Always);
    for (int second = 0; second < Idle; ++second) {
        RunFor(1);
        ASSERT_FALSE(IsVisible(AlertText)) << "after " << second << " s: " << TextOf(AlertText);
        ASSERT_FALSE(ClientErrorManager::FatalErrorActive) << "after " << second << " s";
    }

    // Once a minute, each check's three attempts would come to 90 in the half hour; by the pace, a check waits longer
    // at each failure in a row, up to five minutes, and ten or so go.
    const int attempts = RequestsTo(StatPath).Count() - before;
    EXPECT_LE(attempts, 36);
    EXPECT_GE(attempts, 15) << "it goes on";
    EXPECT_FALSE(ClientManager::Instance()->Client()->HasEnded());

    // An answer starts its pace afresh: the check goes once a minute again.
    Server().Plan().Clear();
    RunFor(400);
    const int answered = RequestsTo(StatPath).Count();
    RunFor(300);
    EXPECT_GE(RequestsTo(StatPath).Count() - answered, 4);
}

INSTANTIATE_TEST_SUITE_P(, GuildCheck, testing::Values(500, 503));

}  // namespace
