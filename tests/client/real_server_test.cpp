/*
 * Runs the client against a socket.io server in a Node child process, over plain HTTP and over
 * TLS, for server versions 2 and 4. The base fixture owns the process and offers helpers to wait
 * for the socket and to ask a path; the parameterized one passes its version on, so that the
 * server and the client's options agree. A test starts the server, connects to the port it
 * returns, and judges by replies, pushes and the state of the socket.
 */
#include "client/client.h"
#include "core/main_thread_manager.h"
#include "platform/net/http_transfer.h"
#include "platform/storage/folders.h"
#include "tests/support/answer.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace {

using base::Json;
using QEL::Client::Client;
using testing::ElementsAre;

/// Talks to the socket.io package itself, so that our two ends cannot share a misreading of the protocol.
class RealServers : public EngineTest {
protected:
    RealServers() { Spawn<MainThreadManager>(); }

    /// Starts the package of that major version, and returns the port.
    std::string StartServer(int version, std::vector<std::string> keyAndCertificate = {})
    {
        // The script is looked for next to the content folder, so that folder has to lie directly
        // in the source tree.
        const auto sources = platform::Folders::Content().parent_path();
        std::vector<std::string> command{
            "node", sources / "tests/client/socket_io_server.js", ZANTH_NODE_MODULES, std::to_string(version)};
        // Without a key and a certificate nothing is added to the command, and the tests then
        // connect over plain http.
        command.insert(command.end(), keyAndCertificate.begin(), keyAndCertificate.end());
        return _server.emplace(command).ReadLine();
    }

    // Requests go over HTTP while the socket is closed, so a test that means to exercise the
    // socket has to wait here first.
    static void WaitUntilOpen(const Ptr<Client>& client)
    {
        RunUntil([&] { return client->Socket()->IsOpen(); });
    }

    // For requests that should succeed: it hands back the result and does not look at the error.
    static Json Ask(const Ptr<Client>& client, const std::string& path, const Json& body = {})
    {
        Answer<Json> answer;
        client->At(path)->Body(body)->Post(answer.Done());
        return answer.Result();
    }

private:
    // Empty until a test has chosen its version and certificates. It goes with the fixture, after
    // the clients, which are locals of the test bodies.
    std::optional<ChildProcess> _server;
};

/// The parameter is the server's major version, which the client is told.
class RealServer : public RealServers, public testing::WithParamInterface<int> {
protected:
    std::string StartServer(std::vector<std::string> keyAndCertificate = {})
    {
        return RealServers::StartServer(GetParam(), std::move(keyAndCertificate));
    }
};

// Starts from the client's own options, so that the tests run with its real settings but for these
// two.
platform::SocketIoOptions For(int version, std::string certificates = {})
{
    platform::SocketIoOptions options = Client::SocketOptions();
    options.ServerVersion = version;
    options.TrustedCertificates = std::move(certificates);
    return options;
}

TEST_P(RealServer, AnswersPushesAndTakesTheClientBackWithItsSubscriptions)
{
    const auto client = New<Client>("http://127.0.0.1:" + StartServer())->Connect(For(GetParam()));
    std::vector<std::string> news;
    // Errors land in the same list as the texts, so the garbage shows up in its place between the
    // two good pushes.
    client->On<std::string>(
        "news", [&](Ptr<ResponseError> error, std::string text) { news.push_back(error ? error->message : text); });
    WaitUntilOpen(client);

    // In UTF-8 é takes two bytes and 灯 three, so a length counted in the wrong unit would spoil
    // the echo.
    const Json body = Json::Object({{"name", "Lanterne é 灯"}, {"long", std::string(200'000, 'x')}});
    EXPECT_EQ(Ask(client, "/echo", body), body);
    // Longer than the server takes: a later one says so, and the message is not sent, or it would hang up.
    Answer<Json> tooLong;
    client->At("/echo")->Body(std::string(400'000, 'x'))->MaxAttempts(1)->Post(tooLong.Done());
    // Only version 4 gives an error; to version 2 the message goes through. The socket has to
    // outlive both.
    EXPECT_EQ(tooLong.Error() != nullptr, GetParam() == 4);
    EXPECT_TRUE(client->Socket()->IsOpen());
    Answer<> refused;
    client->At("/refuse")->Post(refused.Done());
    EXPECT_EQ(refused.Error()->statusCode, 403);

    Ask(client, "/push-twice", Json::Object({{"id", "a"}, {"payload", "first"}}));
    Ask(client, "/garbage");
    // Several pings, which the client sends to a 2.x server and answers from a later one.
    int disconnections = 0;
    client->OnDisconnect({client.Get(), [&] { ++disconnections; }});
    // Each poll is itself a request. Once three heartbeats are counted, the open socket and the
    // zero disconnections show that they were answered all along.
    EXPECT_TRUE(RunUntil([&] { return Ask(client, "/heartbeats").IntOr(0) >= 3; }, 120));
    EXPECT_TRUE(client->Socket()->IsOpen());
    EXPECT_EQ(disconnections, 0);

    Answer<> lost;
    // A single attempt lets the loss surface as an error; a retry would hide it.
    client->At("/hang-up")->MaxAttempts(1)->Post(lost.Done());
    EXPECT_EQ(lost.Error()->message, "ID_ERROR_CANNOT_CONNECT");
    // The socket is still down just after the hang-up, so this goes over HTTP, as the server's
    // reply says. The wait that follows lets the socket return before the next push.
    EXPECT_EQ(Ask(client, "/echo", 1), Json("over http"));
    WaitUntilOpen(client);
    Ask(client, "/push-twice", Json::Object({{"id", "b"}, {"payload", "second"}}));

    // The client subscribed once, before the hang-up, so the second text shows that the
    // subscription moved to the new connection.
    EXPECT_THAT(news, ElementsAre("first", "ID_ERROR_PARSING_RESPONSE", "second"));
    EXPECT_EQ(Ask(client, "/acknowledged"), Json::Array({"a", "b"}));
}

TEST_F(RealServers, AClientToldOfALaterServerLeavesA2xOneThatNeverPings)
{
    // It takes the later revision, and then neither side pings.
    const auto client = New<Client>("http://127.0.0.1:" + StartServer(2))->Connect(For(4));
    WaitUntilOpen(client);
    EXPECT_EQ(Ask(client, "/echo", 3), Json(3));
    int disconnections = 0;
    client->OnDisconnect({client.Get(), [&] { ++disconnections; }});
    // The echo shows that the connection works at first. The client then gives it up for want of
    // pings, and may reconnect and give up again within the 50 seconds, hence at least one.
    RunFor(50);
    EXPECT_GE(disconnections, 1);
}

TEST_P(RealServer, IsRefusedUnlessItsCertificateIsTrusted)
{
    const TempFolder folder;
    const std::string key = folder / "key.pem";
    const std::string certificate = folder / "certificate.pem";
    // Makes a self-signed certificate for the name localhost only. The test stops here if that
    // fails, since the server needs both files.
    ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost",
                               "-addext", "subjectAltName=DNS:localhost", "-keyout", key, "-out", certificate})
                  .Wait(),
        0);
    const std::string port = StartServer({key, certificate});
    const std::string url = "https://localhost:" + port;

    const auto wary = New<Client>(url)->Connect(For(GetParam()));
    const auto misled = New<Client>("https://127.0.0.1:" + port)->Connect(For(GetParam(), certificate));
    const auto trusting = New<Client>(url)->Connect(For(GetParam(), certificate));
    Answer<> refused;
    wary->At("/echo")->MaxAttempts(1)->Post(refused.Done());
    std::optional<platform::HttpOutcome> trustedOutcome;
    const auto transfer = platform::HttpTransfer::Start({.Url = url}, {.TrustedCertificates = certificate},
        [&](platform::HttpOutcome outcome, platform::HttpResponse) { trustedOutcome = outcome; });

    EXPECT_EQ(refused.Error()->message, "ID_ERROR_CONNECTION_NOT_AVAIL");
    EXPECT_EQ(trustedOutcome, platform::HttpOutcome::Finished);
    EXPECT_FALSE(wary->Socket()->IsOpen());
    EXPECT_FALSE(misled->Socket()->IsOpen());
    EXPECT_EQ(Ask(trusting, "/echo", 7), Json(7));
}

// Test names may hold only letters and digits here, so the cases end in Version2 and Version4.
INSTANTIATE_TEST_SUITE_P(SocketIo, RealServer, testing::Values(2, 4),
    [](const auto& version) { return "Version" + std::to_string(version.param); });

}  // namespace
