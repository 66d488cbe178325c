/*
 * Checks what the calls of a service put on the wire, while the sandbox's plan answers every path
 * with an empty object. `ExpectRequests` goes over the table twice, before and after the
 * connection is closed, and `Expect` compares the first request heard with its row. The plan is
 * cleared at the end, so that later calls are served as usual.
 */
#include "tests/support/service_test.h"

#include "client/client.h"
#include "platform/net/socket_io_client.h"
#include "sandbox/route.h"

void ServiceTest::ExpectRequests(const List<ExpectedRequest>& table)
{
    // First the calls that choose their way, while the socket is open; then the rest over HTTP, where verbs show.
    RunUntil([] { return Manager()->Client()->Socket() && Manager()->Client()->Socket()->IsOpen(); });
    Sandbox.Plan().Replace("*", "{}", sandbox::Faults::Always);
    for (const ExpectedRequest& expected : table) {
        if (expected.Way != Transport::Any)
            Expect(expected);
    }

    Manager()->Close();
    for (const ExpectedRequest& expected : table) {
        if (expected.Way == Transport::Any) {
            Expect(expected);
        } else if (expected.Way == Transport::SocketOnly) {
            SCOPED_TRACE(expected.Path);
            expected.Call();
            RunFor(20);  // Past its retries.
            EXPECT_TRUE(RequestsTo(expected.Path).IsEmpty()) << "It went without the socket";
        }
    }
    Sandbox.Plan().Clear();
}

void ServiceTest::Expect(const ExpectedRequest& expected)
{
    SCOPED_TRACE(expected.Path);
    EXPECT_TRUE(sandbox::Route::Find(expected.Path)) << "The sandbox has no handler";
    // Holds the table to its rule: a row has no verb exactly when it is `SocketOnly`.
    EXPECT_EQ(expected.Way == Transport::SocketOnly, expected.Method.empty());
    // `Requests[0]` below must come from this call, so what earlier calls left has to go first.
    Requests.Clear();
    expected.Call();
    RunUntil([this] { return !Requests.IsEmpty(); });
    const Heard& heard = Requests[0];
    EXPECT_EQ(heard.Path, expected.Path);
    EXPECT_EQ(heard.Method, expected.Method);
    const std::vector<std::string> keys
        = heard.Body.IsArray() ? std::vector<std::string>{"[]"} : heard.Body.Members().Keys();
    EXPECT_THAT(keys, testing::UnorderedElementsAreArray(expected.BodyKeys));
    RunFrames(2);
}
