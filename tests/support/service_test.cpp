#include "tests/support/service_test.h"

#include "sandbox/route.h"

void ServiceTest::ExpectRequests(const List<ExpectedRequest>& table)
{
    Manager()->Close();
    Sandbox.Plan().Replace("*", "{}", sandbox::Faults::Always);
    for (const ExpectedRequest& expected : table) {
        SCOPED_TRACE(expected.Path);
        EXPECT_TRUE(sandbox::Route::Find(expected.Path)) << "The sandbox has no handler";
        Requests.Clear();
        expected.Call();
        RunUntil([this] { return !Requests.IsEmpty(); });
        EXPECT_EQ(Requests[0].Path, expected.Path);
        EXPECT_EQ(Requests[0].Method, expected.Method);
        EXPECT_THAT(Requests[0].Body.Members().Keys(), testing::UnorderedElementsAreArray(expected.BodyKeys));
        RunFrames(2);
    }
    Sandbox.Plan().Clear();
}
