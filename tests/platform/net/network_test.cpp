/*
 * Drives the HTTP transfer and the Socket.IO client against a server in the same process, over the
 * loopback address. The clock is simulated, so nothing times out or reconnects until a test moves
 * it, and Network::Service does the pending work at each step. A dialled client adds its signals
 * to one list in order, which the tests compare with the expected life of a connection.
 */
#include "base/clock.h"
#include "platform/net/http_transfer.h"
#include "platform/net/socket_io_client.h"
#include "platform/net/socket_io_server.h"
#include "platform/net/web_context.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using base::Clock;
using base::Json;
using enum SocketSignal;
using testing::ElementsAre;

class Wire : public testing::Test {
protected:
    Wire() { Clock::Simulate(); }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(Web->Port()); }

    // Services the network before each quarter-second step and not after the last, so work due
    // exactly at the end waits for the next call.
    static void RunFor(double seconds)
    {
        for (const double end = Clock::Seconds() + seconds; Clock::Seconds() < end; Clock::Advance(0.25))
            Network::Service();
    }

    std::shared_ptr<SocketIoClient> Dial()
    {
        auto client = SocketIoClient::Open(Address() + "/socket.io/");
        client->OnSignal = [this](SocketSignal signal) { Signals.push_back(signal); };
        return client;
    }

    // Port 0 lets the system pick a free port, and Address reads the real one back.
    std::shared_ptr<WebServer> Web = WebServer::Listen(0);
    std::vector<SocketSignal> Signals;
};

TEST_F(Wire, ALargeBodyArrivesWholeUnlessItPassesTheLimit)
{
    const std::string body(3 << 20, 'b');
    Web->OnRequest = [&](ConnectionId id, const HttpRequest& request) { Web->Respond(id, {.Body = request.Body}); };
    const auto post = [&](HttpOptions options) {
        std::pair<HttpOutcome, size_t> result{HttpOutcome::Failed, 0};
        const auto transfer = HttpTransfer::Start({.Method = "POST", .Url = Address(), .Body = body}, options,
            [&](HttpOutcome outcome, HttpResponse response) { result = {outcome, response.Body.size()}; });
        // The result is read straight after this one round; an outcome that had not arrived by
        // then would show as Failed.
        Network::Service();
        return result;
    };

    int64_t reported = 0;
    EXPECT_EQ(post({.OnProgress = [&](int64_t downloaded, int64_t) { reported = downloaded; }}),
        std::pair(HttpOutcome::Finished, body.size()));
    EXPECT_EQ(reported, body.size());
    // The limit of 1 MiB is below the 3 MiB that the server echoes, so the transfer is cut off.
    EXPECT_EQ(post({.MaxBodyBytes = 1 << 20}).first, HttpOutcome::Aborted);
}

TEST_F(Wire, TheSocketReconnectsUntilItsAttemptsAreUsedUp)
{
    SocketIoServer server(Web);
    const auto client = Dial();
    RunFor(1);
    server.DropAll();
    RunFor(2);
    EXPECT_THAT(Signals, ElementsAre(Connect, Disconnect, Reconnecting, Reconnect, Connect));

    Signals.clear();
    server.Accepting = false;
    server.DropAll();
    RunFor(60);
    // The signal list was cleared above, so these are the attempts of the second loss alone.
    EXPECT_EQ(std::ranges::count(Signals, Reconnecting), 4);
    EXPECT_EQ(Signals.back(), ReconnectFailed);
}

TEST_F(Wire, APingWithoutAnAnswerEndsTheConnectionAndItsAcknowledgements)
{
    // The handshake is written by hand: packet 0 opens with its times in milliseconds, and 40
    // confirms the connection. Nothing is sent afterwards, so the client gives up after 10 + 3 =
    // 13 seconds, between the two checks at 12.5 and 13.5.
    Web->OnSocketOpened = [&](ConnectionId id) {
        Web->Send(id, R"(0{"pingInterval":10000,"pingTimeout":3000})");
        Web->Send(id, "40");
    };
    const auto client = Dial();
    bool abandoned = false;
    client->Emit("hello", Json::Array(), [&](std::optional<Json> arguments) { abandoned = !arguments; });

    RunFor(12.5);
    EXPECT_TRUE(client->IsOpen());
    RunFor(1);
    EXPECT_THAT(Signals, ElementsAre(Connect, Disconnect));
    EXPECT_TRUE(abandoned);
}

TEST_F(Wire, AnOversizedMessageEndsTheConnection)
{
    SocketIoServer server(Web);
    server.OnEvent = [&](const SocketIoServer::Event& event) {
        // The text alone fills the limit, so its quotes and the packet around it push the message
        // over.
        server.Acknowledge(event, Json::Array({std::string(MaxMessageBytes, 'x')}));
    };
    const auto client = Dial();
    client->Emit("more", Json::Array(), [](std::optional<Json> arguments) { EXPECT_FALSE(arguments.has_value()); });
    RunFor(0.5);
    EXPECT_THAT(Signals, ElementsAre(Connect, Disconnect));
}

}  // namespace
}  // namespace platform
