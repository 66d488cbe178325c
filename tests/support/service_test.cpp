#include "tests/support/service_test.h"

#include "client/client.h"
#include "platform/net/socket_io_client.h"
#include "sandbox/route.h"

void ServiceTest::ExpectRequests(const List<ExpectedRequest>& table)
{
    // Socket-only calls first, while the socket is open; then the rest over HTTP, where their verbs show.
    const auto overSocket = [](const ExpectedRequest& expected) { return expected.Method.empty(); };
    RunUntil([] { return Manager()->Client()->Socket() && Manager()->Client()->Socket()->IsOpen(); });
    Sandbox.Plan().Replace("*", "{}", sandbox::Faults::Always);
    for (const bool socketPass : {true, false}) {
        if (!socketPass)
            Manager()->Close();
        for (const ExpectedRequest& expected : table) {
            SCOPED_TRACE(expected.Path);
            Requests.Clear();
            if (overSocket(expected) && !socketPass) {
                expected.Call();
                RunFor(20);  // Past its retries.
                EXPECT_TRUE(Requests.IsEmpty()) << "It went without the socket";
                continue;
            }
            if (overSocket(expected) != socketPass)
                continue;
            EXPECT_TRUE(sandbox::Route::Find(expected.Path)) << "The sandbox has no handler";
            expected.Call();
            RunUntil([this] { return !Requests.IsEmpty(); });
            EXPECT_EQ(Requests[0].Path, expected.Path);
            EXPECT_EQ(Requests[0].Method, expected.Method);
            EXPECT_THAT(Requests[0].Body.Members().Keys(), testing::UnorderedElementsAreArray(expected.BodyKeys));
            RunFrames(2);
        }
    }
    Sandbox.Plan().Clear();
}
