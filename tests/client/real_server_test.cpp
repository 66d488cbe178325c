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
class RealServer : public EngineTest {
protected:
    RealServer() { Spawn<MainThreadManager>(); }

    /// Returns the port.
    std::string StartServer(std::vector<std::string> keyAndCertificate = {})
    {
        const auto sources = platform::Folders::Content().parent_path();
        std::vector<std::string> command{"node", sources / "tests/client/socket_io_server.js", ZANTH_NODE_MODULES};
        command.insert(command.end(), keyAndCertificate.begin(), keyAndCertificate.end());
        return _server.emplace(command).ReadLine();
    }

    static void WaitUntilOpen(const Ptr<Client>& client)
    {
        RunUntil([&] { return client->Socket()->IsOpen(); });
    }

    static Json Ask(const Ptr<Client>& client, const std::string& path, const Json& body = {})
    {
        Answer<Json> answer;
        client->At(path)->Body(body)->Post(answer.Done());
        return answer.Result();
    }

private:
    std::optional<ChildProcess> _server;
};

TEST_F(RealServer, AnswersPushesAndTakesTheClientBackWithItsSubscriptions)
{
    const auto client = New<Client>("http://127.0.0.1:" + StartServer())->Connect();
    std::vector<std::string> news;
    client->On<std::string>(
        "news", [&](Ptr<ResponseError> error, std::string text) { news.push_back(error ? error->message : text); });
    WaitUntilOpen(client);

    const Json body = Json::Object({{"name", "Lanterne é 灯"}, {"long", std::string(200'000, 'x')}});
    EXPECT_EQ(Ask(client, "/echo", body), body);
    Answer<> refused;
    client->At("/refuse")->Post(refused.Done());
    EXPECT_EQ(refused.Error()->statusCode, 403);

    Ask(client, "/push-twice", Json::Object({{"id", "a"}, {"payload", "first"}}));
    Ask(client, "/garbage");
    RunFor(120);  // Several pings.
    EXPECT_TRUE(client->Socket()->IsOpen());

    Answer<> lost;
    client->At("/hang-up")->MaxAttempts(1)->Post(lost.Done());
    EXPECT_EQ(lost.Error()->message, "ID_ERROR_CANNOT_CONNECT");
    EXPECT_EQ(Ask(client, "/echo", 1), Json("over http"));
    WaitUntilOpen(client);
    Ask(client, "/push-twice", Json::Object({{"id", "b"}, {"payload", "second"}}));

    EXPECT_THAT(news, ElementsAre("first", "ID_ERROR_PARSING_RESPONSE", "second"));
    EXPECT_EQ(Ask(client, "/acknowledged"), Json::Array({"a", "b"}));
}

TEST_F(RealServer, IsRefusedUnlessItsCertificateIsTrusted)
{
    const TempFolder folder;
    const std::string key = folder / "key.pem";
    const std::string certificate = folder / "certificate.pem";
    ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost",
                               "-addext", "subjectAltName=DNS:localhost", "-keyout", key, "-out", certificate})
                  .Wait(),
        0);
    const std::string port = StartServer({key, certificate});
    const std::string url = "https://localhost:" + port;

    const auto wary = New<Client>(url)->Connect();
    const auto misled = New<Client>("https://127.0.0.1:" + port)->Connect({.TrustedCertificates = certificate});
    const auto trusting = New<Client>(url)->Connect({.TrustedCertificates = certificate});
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

}  // namespace
