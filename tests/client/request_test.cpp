/*
 * Checks how one request is built, sent, timed out, tried again and ended, over HTTP and over the
 * socket, against a sandbox server in the same process. The fixture notes what the server hears
 * and when, by base::Clock. Tests plan stalls, drops, failures or replaced replies for a path,
 * then compare the number of requests, their times and the final error. Planned faults are used up
 * in order, one for each request, unless they are planned for Always.
 */
#include "base/clock.h"
#include "client/client.h"
#include "core/main_thread_manager.h"
#include "sandbox/faults.h"
#include "sandbox/server.h"
#include "tests/support/answer.h"
#include "tests/support/temp_folder.h"

namespace {

using base::Json;
using QEL::Client::Client;
using QEL::Client::RequestBuilder;
using testing::DoubleNear;
using testing::ElementsAre;

/// A path that the sandbox serves to anyone.
const std::string Path = "/analytics";
constexpr int Always = sandbox::Faults::Always;

// Half a second either way absorbs frame steps and the trip to the server, and still tells apart
// the pauses of 2, 5 and 10 seconds.
auto About(double seconds)
{
    return DoubleNear(seconds, 0.5);
}

class Requests : public EngineTest {
protected:
    Requests()
    {
        Spawn<MainThreadManager>();
        // Both lists grow together, so an index means the same request in each, until a test
        // clears one of them.
        Server.OnRequest = [this](const sandbox::Request& request) {
            Heard.Add(request);
            HeardAt.Add(base::Clock::Seconds());
        };
    }

    void OpenSocket()
    {
        Caller->Connect();
        RunUntil([this] { return Caller->Socket()->IsOpen(); });
    }

    // Null means success, so EXPECT_FALSE around a call of this reads as "it went through".
    static Ptr<ResponseError> ErrorOf(const Ptr<RequestBuilder>& request)
    {
        Answer<> answer;
        request->Post(answer.Done());
        return answer.Error();
    }

    // The order of these members matters: the server is built with the folder's path, and the
    // client with the server's address.
    TempFolder NoContent;
    sandbox::Server Server{{.ContentFolder = NoContent.Path()}};
    Ptr<Client> Caller = New<Client>(Server.BaseUrl());
    List<sandbox::Request> Heard;
    List<double> HeardAt;
};

TEST_F(Requests, TravelOverTheSocketOnlyWhileItIsOpen)
{
    // Sends a request and returns the verb that the server heard, which is empty for one over the
    // socket. The body also shows that null members are left out: n and none go in, and only n
    // arrives.
    const auto verbHeard = [this](const Ptr<RequestBuilder>& request) {
        EXPECT_FALSE(ErrorOf(request->Header("qel-version", "v1")->Body({{"n", 1}, {"none", nullptr}})));
        EXPECT_EQ(Heard.back().Header("qel-version"), "v1");
        EXPECT_EQ(Heard.back().Body, Json::Object({{"n", 1}}));
        return Heard.back().Method;
    };

    EXPECT_EQ(verbHeard(Caller->At(Path)), "POST");
    EXPECT_EQ(Heard.back().Header("accepts"), "application/json");
    // Without an open socket a request bound to it fails instead of falling back to HTTP, silently
    // and without being fatal.
    const auto noSocket = ErrorOf(Caller->At(Path)->ForceSocket());
    EXPECT_TRUE(noSocket->silent && !noSocket->fatal);

    OpenSocket();
    EXPECT_EQ(verbHeard(Caller->At(Path)), "");
    EXPECT_EQ(verbHeard(Caller->At(Path)->ForceHTTP()), "POST");

    Server.DropSockets(false);
    // Gives the client a frame to notice the loss before the next request picks its transport.
    RunFrames(1);
    EXPECT_EQ(verbHeard(Caller->At(Path)), "POST");
}

TEST_F(Requests, AGetCarriesItsBodyInTheQuery)
{
    Answer<> record, list;
    Caller->At(Path + "?first=0")->Body({{"a", 1}, {"b", "x y&z=é"}, {"c", true}})->Get(record.Done());
    record.Wait();
    EXPECT_EQ(Heard.back().Method, "GET");
    // Values in a query arrive as text: 1 as "1", and true as "True" with a capital. The parameter
    // already in the path comes first, and the space, &, = and é survive the encoding.
    EXPECT_EQ(Heard.back().Body.Write(), R"({"first":"0","a":"1","b":"x y&z=é","c":"True"})");

    Caller->At(Path)->Body(List<int>{1, 2})->Get(list.Done());
    list.Wait();
    // A list has no names to make parameters of, yet it arrives whole, its numbers still numbers.
    EXPECT_EQ(Heard.back().Body, Json::Array({1, 2}));
}

TEST_F(Requests, TimeOutsAndPausesGrowOverThreeAttempts)
{
    // Longer than any of the three timeouts, so each attempt ends by its own limit.
    Server.Plan().Stall(Path, 1000, Always);
    List<int> attemptsSeenByHook;
    Caller->Middleware().BeforeRequest.Add(
        [&](Ptr<RequestBuilder> request) { attemptsSeenByHook.Add(request->Attempt()); });

    const auto error = ErrorOf(Caller->At(Path));

    // The first attempt gives up after 30 s and rests 5, so the second goes at 35; that one gives
    // up after 48 s and rests 10, so the third goes at 93. It has 105.6 s, which puts the end near
    // 198.6.
    EXPECT_THAT(HeardAt, ElementsAre(About(0), About(30 + 5), About(35 + 48 + 10)));
    EXPECT_THAT(base::Clock::Seconds(), DoubleNear(93 + 105.6, 1));
    EXPECT_EQ(error->message, "ID_ERROR_CANNOT_CONNECT");
    EXPECT_TRUE(error->fatal);
    // Attempts count from 0, and the hook runs again before each one.
    EXPECT_THAT(attemptsSeenByHook, ElementsAre(0, 1, 2));
}

TEST_F(Requests, APatientOneGivesUpWithinItsPatienceOnlyWhileTheServerIsAway)
{
    // Nothing answers: it ends at its patience, with the words of a server that cannot be reached.
    Server.Plan().Stall("*", 1000, Always);
    Answer<> away;
    Caller->At(Path)->Patience(60)->Post(away.Done());
    const auto error = away.Error();
    EXPECT_THAT(base::Clock::Seconds(), About(60));
    EXPECT_EQ(error->message, "ID_ERROR_CONNECTION_NOT_AVAIL");
    // The second attempt, sent at 35 s, could have run until 83, but the patience of 60 cuts it
    // short.
    EXPECT_THAT(HeardAt, ElementsAre(About(0), About(30 + 5)));
    RunFor(200);
    EXPECT_EQ(away.Calls(), 1);
    EXPECT_EQ(Heard.Count(), 2) << "nothing more goes";

    // The server answers another path at 40 s: the request waits as long again, and gives up at its next patience,
    // the server having answered nothing since.
    Server.Plan().Clear();
    Server.Plan().Stall(Path, 1000, Always);
    const double start = base::Clock::Seconds();
    Answer<> slow;
    Caller->At(Path)->Patience(60)->Post(slow.Done());
    RunFor(40);
    Answer<> other;
    Caller->At("/user/heartbeat")->Post(other.Done());
    EXPECT_TRUE(other.Error()) << "a refusal, which is an answer";
    // Brings the time to 70 s, past the first patience. The answer at 40 s carried the request
    // over that mark, and the next one is at 120.
    RunFor(30);
    EXPECT_EQ(slow.Calls(), 0) << "still under way after " << base::Clock::Seconds() - start << " s";
    EXPECT_EQ(slow.Error()->message, "ID_ERROR_CONNECTION_NOT_AVAIL");
    EXPECT_THAT(base::Clock::Seconds() - start, About(120));
}

TEST_F(Requests, OnlyRetriableErrorsAreTriedAgain)
{
    // One failure for each of the three attempts, so the last error is what the caller gets. The
    // 404 below adds a single request, which makes four.
    Server.Plan().Fail(Path, 503, 3);
    const auto unavailable = ErrorOf(Caller->At(Path));
    EXPECT_EQ(unavailable->statusCode, 503);
    EXPECT_EQ(Heard.Count(), 3);

    Server.Plan().Fail(Path, 404);
    const auto notFound = ErrorOf(Caller->At(Path));
    EXPECT_EQ(notFound->message, "ID_ERROR_REFUSED");
    EXPECT_FALSE(notFound->silent);
    EXPECT_EQ(Heard.Count(), 4);

    // The error's own fields decide here: the flag has a 400 tried again, and the delay of 2 s
    // takes the place of the usual 5. Entries 4 and 5 are the two attempts.
    Server.Plan().FailWith(Path, Json::Object({{"statusCode", 400}, {"retriable", true}, {"retryDelaySeconds", 2}}));
    EXPECT_FALSE(ErrorOf(Caller->At(Path)));
    EXPECT_THAT(HeardAt[5] - HeardAt[4], About(2));

    // With no attempt allowed nothing is sent, and the count stays at 6, but the caller still gets
    // an error.
    EXPECT_EQ(ErrorOf(Caller->At(Path)->MaxAttempts(0))->message, "ID_ERROR_CANNOT_CONNECT");
    EXPECT_EQ(Heard.Count(), 6);
}

TEST_F(Requests, BackgroundErrorsAreSilentWhateverTheirCause)
{
    // The two faults meet the two rounds of the loop in this order, so the refusal comes first and
    // the lost connection second.
    Server.Plan().Fail(Path, 400);
    Server.Plan().Drop(Path);
    for (const char* message : {"ID_ERROR_REFUSED", "ID_ERROR_CONNECTION_NOT_AVAIL"}) {
        const auto request = Caller->At(Path)->Background()->MaxAttempts(1);
        EXPECT_EQ(Caller->GetActiveRequestCount(), 0);
        const auto error = ErrorOf(request);
        EXPECT_EQ(error->message, message);
        EXPECT_TRUE(error->silent);
    }
}

TEST_F(Requests, AnUnansweredMessageTellsOfEveryEndButTheServersOwnVerdict)
{
    Server.Plan().Fail(Path, 400);
    Server.Plan().Fail(Path, 503);
    Server.Plan().Drop(Path);
    Server.Plan().Replace(Path, "not an envelope");
    // One entry for each planned fault. Only the 400 is the server's verdict and keeps its own
    // message; the 503, the drop and the unreadable reply give way to the caller's text. A single
    // attempt keeps each fault to its own request.
    for (const char* message : {"ID_ERROR_REFUSED", "KEPT", "KEPT", "KEPT"}) {
        const auto error = ErrorOf(Caller->At(Path)->UnansweredMessage("KEPT")->MaxAttempts(1));
        EXPECT_EQ(error->message, message) << Heard.Count();
    }
}

TEST_F(Requests, AnUnacknowledgedSocketRequestTimesOutAsOverHttps)
{
    OpenSocket();
    const double start = base::Clock::Seconds();
    const auto since = [start](double seconds) { return About(start + seconds); };

    // Within the 30 s of the first attempt, so the late acknowledgement still counts and nothing
    // is sent twice.
    Server.Plan().Stall(Path, 20);
    EXPECT_FALSE(ErrorOf(Caller->At(Path)));
    EXPECT_THAT(HeardAt, ElementsAre(since(0)));

    // The first attempt gives up at 30 seconds, and its acknowledgement at 40 finds the second one answered.
    Server.Plan().Stall(Path, 40);
    Answer<> late;
    Caller->At(Path)->Post(late.Done());
    EXPECT_FALSE(late.Error());
    RunFor(30);
    EXPECT_EQ(late.Calls(), 1);
    // The second request starts at 20 s, when the first has ended, and its retry goes at 55. Its
    // late acknowledgement is due at 60, within the 30 s run above, and must not call back a
    // second time.
    EXPECT_THAT(HeardAt, ElementsAre(since(0), since(20), since(20 + 30 + 5)));

    // Leaves only the times of the next request. The recorded requests stay, since just the last
    // of them is read.
    HeardAt.Clear();
    Server.Plan().Stall(Path, 1000, Always);
    const double before = base::Clock::Seconds();
    const auto error = ErrorOf(Caller->At(Path));
    EXPECT_THAT(HeardAt, ElementsAre(About(before), About(before + 30 + 5), About(before + 35 + 48 + 10)));
    EXPECT_THAT(base::Clock::Seconds() - before, DoubleNear(93 + 105.6, 1));
    EXPECT_EQ(error->message, "ID_ERROR_CANNOT_CONNECT");
    EXPECT_TRUE(error->fatal);
    EXPECT_EQ(Heard.back().Method, "") << "it left the socket";
}

TEST_F(Requests, ALostSocketRequestIsRetried)
{
    OpenSocket();
    // The first request spends one drop on its only attempt. The second loses its first attempt to
    // the other drop and succeeds on the next, which makes three.
    Server.Plan().Drop(Path, 2);
    EXPECT_EQ(ErrorOf(Caller->At(Path)->MaxAttempts(1))->message, "ID_ERROR_CANNOT_CONNECT");
    EXPECT_FALSE(ErrorOf(Caller->At(Path)));
    EXPECT_EQ(Heard.Count(), 3);
}

TEST_F(Requests, CanceledAndIgnoredOnesEndInSilence)
{
    int hookCalls = 0;
    Caller->Middleware().AfterResponse.Add([&] { ++hookCalls; });
    Answer<> answer;

    Server.Plan().Fail(Path, 503);
    Caller->At(Path)->Post(answer.Done());
    // Long enough for the 503 to arrive and shorter than the pause of 5 s, so the cancel finds the
    // request waiting for its retry.
    RunFor(2);
    EXPECT_EQ(Caller->GetActiveRequestCount(), 1);
    Caller->CancelPendingRequests();

    Server.Plan().FailWith(Path, Json::Object({{"statusCode", 400}, {"ignore", true}, {"retriable", true}}));
    Caller->At(Path)->Post(answer.Done());
    // Outlasts the pause of either request, so two heard in all means that neither went again: the
    // cancel held, and ignore outweighed retriable. The hook after a response stays uncalled too.
    RunFor(20);

    EXPECT_EQ(Heard.Count(), 2);
    EXPECT_EQ(answer.Calls() + hookCalls, 0);
    EXPECT_EQ(Caller->GetActiveRequestCount(), 0);
}

TEST_F(Requests, GarbageGivesAParsingErrorOnEitherTransport)
{
    for (const bool overSocket : {false, true}) {
        if (overSocket)
            OpenSocket();
        // From no text at all, through text that is no JSON and JSON that is no object, to objects
        // whose fields have the wrong type. The last is wrong only because the caller asks for an
        // int.
        for (const char* garbage : {"", "<html>", "null", "[1]", R"({"ts": "noon"})", R"({"result": {"a": 1}})"}) {
            Server.Plan().Replace(Path, garbage);
            Answer<int> answer;
            Caller->At(Path)->MaxAttempts(1)->Post(answer.Done());
            EXPECT_EQ(answer.Error()->message, "ID_ERROR_PARSING_RESPONSE") << garbage;
        }
        // Both replies are planned ahead and taken in turn: the result by the first request, the
        // error by the second.
        Server.Plan().Replace(Path, R"({"result": 7})");
        Server.Plan().Replace(Path, R"({"error": {"statusCode": 400}})");
        Answer<int> seven;
        Caller->At(Path)->Post(seven.Done());
        EXPECT_EQ(seven.Result(), 7);
        EXPECT_EQ(ErrorOf(Caller->At(Path))->statusCode, 400);
    }
}

TEST_F(Requests, ARawOneHandsBackAnyResponseBelow500)
{
    NoContent.Write("server/note.txt", "Hello");
    for (const auto& [name, status] : {std::pair{"note.txt", 200}, {"missing.txt", 404}}) {
        Answer<Ptr<BaseResponseWrapper>> answer;
        // A client without an address of its own takes the full one in the path. The 404 comes
        // back as a result and not as an error, with its status to read.
        New<Client>()->At(Server.BaseUrl() + "/files/" + name)->RawResponse()->Get(answer.Done());
        EXPECT_EQ(answer.Result()->httpResponse->Status, status);
        EXPECT_EQ(answer.Result()->httpResponse->Body, status == 200 ? "Hello" : "");
    }
}

}  // namespace
