#include "tests/support/journey_test.h"
#include "tools/drive/commands.h"
#include "tools/drive/server_control.h"

#include <gmock/gmock.h>
#include <sstream>

namespace {

/// The `server` command against the sandbox of a journey, as `zanth-drive` has it for its built-in one.
class ServerCommand : public JourneyTest {
public:
    ~ServerCommand() override { drive::ServerControl::Attach(nullptr); }

    std::string Drive(const std::string& lines)
    {
        std::istringstream commands(lines);
        std::ostringstream answers;
        Succeeded = drive::RunCommands(commands, answers, [] {});
        return answers.str();
    }

    int Heartbeats(bool overHttp) const
    {
        int count = 0;
        for (const auto& request : RequestsTo("/user/heartbeat"))
            count += request.Method.empty() != overHttp;
        return count;
    }

    bool Succeeded = false;
};

TEST_F(ServerCommand, SendsTheServerAwayBringsItBackWithoutSocketsAndCountsWhatItHeard)
{
    StartInHub();
    drive::ServerControl::Attach(&Server());
    const int before = Requests.Count();
    const int heartbeatsBefore = RequestsTo("/user/heartbeat").Count();
    ASSERT_EQ(Heartbeats(true), 0) << "over the socket at first";
    ASSERT_GT(before, 0);

    // Away, nothing is answered, and the socket is gone: the heartbeat goes over HTTP, and is not answered. A request
    // that the player did not ask for ends nothing, so the hub stays, without an alert.
    const std::string away = Drive("server away\nrun 300\n");
    EXPECT_TRUE(Succeeded) << away;
    EXPECT_GT(Heartbeats(true), 0);
    EXPECT_FALSE(IsVisible("GenericPopupDialogue")) << TextOf("GenericPopupDialogue/Frame/Body/Note/Message");

    // Back without sockets, what went unanswered goes again over HTTP alone, and the session goes on in the hub.
    const int beforeBack = Requests.Count();
    const std::string back = Drive("server back http\nrun 60\n");
    EXPECT_TRUE(Succeeded) << back;
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::MainMode);
    ASSERT_GT(Requests.Count(), beforeBack);
    for (int i = beforeBack; i < Requests.Count(); ++i)
        EXPECT_FALSE(Requests[i].Method.empty()) << Requests[i].Path << " came over the socket";

    int logins = 0;
    for (int i = before; i < Requests.Count(); ++i)
        logins += Requests[i].Path.starts_with("/user/login");
    const std::string heard = Drive("server heard /user/heartbeat\nserver heard\n");
    EXPECT_TRUE(Succeeded) << heard;
    EXPECT_EQ(heard,
        fmt::format("{} requests, {} logins\nok\n{} requests, {} logins\nok\n",
            RequestsTo("/user/heartbeat").Count() - heartbeatsBefore, logins, Requests.Count() - before, logins));
}

TEST_F(ServerCommand, RefusesWhatItDoesNotKnow)
{
    for (const std::string line : {"server", "server go", "server slow /a", "server slow /a soon", "server back ws"}) {
        EXPECT_THAT(Drive(line + "\n"), testing::HasSubstr("error: ")) << line;
        EXPECT_FALSE(Succeeded) << line;
    }
    drive::ServerControl::Attach(nullptr);
    EXPECT_THAT(Drive("server heard\n"), testing::HasSubstr("there is no built-in sandbox"));
}

}  // namespace
