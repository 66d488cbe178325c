#include "base/format.h"
#include "client/client.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/progress/campaign_info.h"
#include "client/held_requests.h"
#include "client/kept_results.h"
#include "client/response_error.h"
#include "client/services/campaign_service.h"
#include "client/services/event_service.h"
#include "client/services/pvp_service.h"
#include "client/services/user_service.h"
#include "platform/storage/preferences.h"
#include "progression/character_manager.h"
#include "tests/support/client_test.h"

namespace {

using QEL::Client::KeptResults;

struct Result {
    const char* Path;
    std::function<void(Completion<> done)> Send;
};

const Result Results[] = {
    {"/campaign/complete",
        [](Completion<> done) {
            ClientManager::Instance()->CampaignService()->CompleteCampaign(New<CampaignInfo>(1, 1),
                CharacterManager::Instance()->SelectedCharacter(), "",
                [done](Ptr<ResponseError> error, auto) { done(error); });
        }},
    {"/events/match/complete",
        [](Completion<> done) {
            ClientManager::Instance()->EventService()->CompleteMatch(
                CharacterManager::Instance()->SelectedCharacter()->ID, 1,
                [done](Ptr<ResponseError> error, auto) { done(error); });
        }},
    {"/match/complete",
        [](Completion<> done) {
            ClientManager::Instance()->PVPService()->SendMatchComplete(
                1, 3, [done](Ptr<ResponseError> error, auto) { done(error); });
        }},
};

class KeptResult : public SignedInTest, public testing::WithParamInterface<Result> {};

TEST_P(KeptResult, OneLeftUnansweredIsKeptAndGoesAgainUnderItsFirstIdUntilTheServerJudgesIt)
{
    const char* path = GetParam().Path;
    Sandbox.Plan().Drop(path, QEL::Client::Client::MAX_ATTEMPTS);
    Answer<> first;
    GetParam().Send(first.Done());
    ASSERT_TRUE(first.Error());
    EXPECT_EQ(first.Error()->message, KeptResults::KeptMessage);
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);
    EXPECT_FALSE(Manager()->Client()->HasEnded()) << "the session goes on";

    // Any answer says that the server is back.
    Answer<> heartbeat;
    Manager()->HeartbeatCall(heartbeat.Done());
    heartbeat.Wait();
    ASSERT_TRUE(RunUntil([] { return KeptResults::Stored().Results.IsEmpty(); }, 30));
    const auto sent = RequestsTo(path);
    ASSERT_EQ(sent.Count(), QEL::Client::Client::MAX_ATTEMPTS + 1);
    EXPECT_TRUE(sent.All(
        [&](const Heard& request) { return request.Header("qel-req-id") == sent.front().Header("qel-req-id"); }));

    // Nothing more goes once the server has had its say.
    Sandbox.Plan().Fail("/user/heartbeat", 500);
    Manager()->HeartbeatCall({});
    RunFor(20);
    Manager()->HeartbeatCall({});
    RunFor(5);
    EXPECT_EQ(RequestsTo(path).Count(), sent.Count());
}

INSTANTIATE_TEST_SUITE_P(, KeptResult, testing::ValuesIn(Results), [](const auto& info) {
    std::string name = info.param.Path;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

}  // namespace

namespace {

class StoredResults : public ClientTest {};

TEST_F(StoredResults, ARecordThatCannotBeReadBlocksNeitherTheLoginNorTheOthers)
{
    platform::Preferences::SetString(KeptResults::KEY,
        R"({"Results":[{"UserId":"someone","Path":"/campaign/complete","RequestId":"1-100","Body":{}},)"
        R"({"UserId":["not","a","name"],"Path":{},"RequestId":7}]})");
    SignIn();
    EXPECT_TRUE(Manager()->IsClientReady());
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);

    // Keeping another leaves the one that this version cannot read as it was.
    Sandbox.Plan().Drop("/campaign/complete", QEL::Client::Client::MAX_ATTEMPTS);
    Answer<> kept;
    Results[0].Send(kept.Done());
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 2);
    EXPECT_THAT(platform::Preferences::GetString(KeptResults::KEY), testing::HasSubstr(R"("RequestId":7)"));
}

}  // namespace

namespace {

class KeptResultAtSessionEnd : public SignedInTest {};

TEST_F(KeptResultAtSessionEnd, IsKeptAndLeavesTheSessionsAlertAlone)
{
    Sandbox.Plan().Fail("/campaign/complete", QEL::Client::ClientErrorCodes::INVALID_SESSION_FORCE_LOGOUT);
    Answer<> answer;
    Results[0].Send(answer.Done());
    RunFor(1);
    ASSERT_TRUE(IsVisible("Message"));
    const std::string message = TextOf("Message");
    EXPECT_EQ(message, Localize("ID_ERROR_INVALID_SESSION"));

    RunFor(KeptResults::LongestWaitSeconds + 5);
    EXPECT_EQ(TextOf("Message"), message) << "no second alert comes over the session's";
    EXPECT_EQ(answer.Calls(), 0) << "nobody is called back once the session has ended";
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);

    // The player signs in again, and the server hears it.
    Tap("First");
    SignIn();
    ASSERT_TRUE(RunUntil([] { return KeptResults::Stored().Results.IsEmpty(); }, 30));
    EXPECT_EQ(RequestsTo("/campaign/complete").Count(), 2);
}

}  // namespace

namespace {

class KeptArenaResult : public SignedInTest {};

TEST_F(KeptArenaResult, ThatTheServerCountsOnlyLaterIsToldOf)
{
    Sandbox.Plan().Drop("/match/complete", QEL::Client::Client::MAX_ATTEMPTS);
    // As the server answers a match that it knows of.
    Sandbox.Plan().Replace("/match/complete", R"({"result": {"match_id": "m", "trophy_delta": 12, "drops": []}})");
    Answer<> first;
    Results[2].Send(first.Done());
    ASSERT_TRUE(first.Error());
    ASSERT_TRUE(RunUntil([] { return IsVisible("First"); }, 5));
    Tap("First");
    ASSERT_TRUE(RunUntil([] { return !IsVisible("Message"); }, 5));

    Manager()->HeartbeatCall({});
    ASSERT_TRUE(RunUntil([] { return KeptResults::Stored().Results.IsEmpty(); }, 30));
    ASSERT_TRUE(RunUntil([] { return IsVisible("Message"); }, 5));
    EXPECT_EQ(TextOf("Title"), Localize("ID_RESULT_COUNTED_TITLE"));
    EXPECT_EQ(TextOf("Message"), Format(Localize("ID_RESULT_COUNTED_ARENA"), "+12"));
}

/// A request that could make the server refuse a kept result as stale, and the result that it must not overtake.
struct Follower {
    const char* Path;
    size_t Kept;
    std::function<void()> Send;

    friend void PrintTo(const Follower& follower, std::ostream* out) { *out << follower.Path; }
};

const Follower Followers[] = {
    {"/campaign/start", 0,
        [] {
            ClientManager::Instance()->CampaignService()->StartCampaign(
                New<CampaignInfo>(1, 1), CharacterManager::Instance()->SelectedCharacter(), {});
        }},
    {"/campaign/revive", 0, [] { ClientManager::Instance()->CampaignService()->ReviveBattle("battle", {}); }},
    {"/events/match/request", 1,
        [] {
            ClientManager::Instance()->EventService()->RequestMatch(
                CharacterManager::Instance()->SelectedCharacter()->ID, {});
        }},
    {"/match/request/async", 2, [] { ClientManager::Instance()->PVPService()->SendAsyncMatchRequest({}); }},
};

class KeptResultAhead : public SignedInTest, public testing::WithParamInterface<Follower> {
public:
    void Dismiss()
    {
        ASSERT_TRUE(RunUntil([] { return IsVisible("First"); }, 5));
        Tap("First");
        ASSERT_TRUE(RunUntil([] { return !IsVisible("Message"); }, 5));
    }
};

TEST_P(KeptResultAhead, WhatCouldSupersedeItLeavesOnlyOnceTheServerHasJudgedIt)
{
    const Result& kept = Results[GetParam().Kept];
    Sandbox.Plan().Drop(kept.Path, QEL::Client::Client::MAX_ATTEMPTS);
    Answer<> first;
    kept.Send(first.Done());
    ASSERT_TRUE(first.Error());
    Dismiss();

    // While the server is still away, it stays behind the result, and the player hears why: the result it waits for
    // is kept, and not lost.
    Sandbox.Plan().Drop(kept.Path, QEL::Client::Client::MAX_ATTEMPTS);
    GetParam().Send();
    ASSERT_TRUE(RunUntil([] { return IsVisible("Message"); }, QEL::Client::Client::LongestWaitSeconds()));
    EXPECT_EQ(TextOf("Message"), Localize(KeptResults::KeptBeforeNextMessage));
    EXPECT_TRUE(RequestsTo(GetParam().Path).IsEmpty());
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);
    Dismiss();

    // Back, on a line on which the result is the slower: it goes again at the login, and the player goes on at once.
    Sandbox.Plan().Stall(kept.Path, 3);
    SignIn();
    GetParam().Send();
    ASSERT_TRUE(RunUntil([&] { return !RequestsTo(GetParam().Path).IsEmpty(); }, 30));
    EXPECT_TRUE(KeptResults::Stored().Results.IsEmpty()) << "the server judged the result first";
}

INSTANTIATE_TEST_SUITE_P(, KeptResultAhead, testing::ValuesIn(Followers), [](const auto& info) {
    std::string name = info.param.Path;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

}  // namespace

namespace {

/// How the server keeps failing a kept result.
struct Failing {
    const char* Name;
    std::function<void(sandbox::Faults&, const std::string& path)> Plan;
};

const Failing Failings[] = {
    {"ServerError",
        [](sandbox::Faults& plan, const std::string& path) { plan.Fail(path, 500, sandbox::Faults::Always); }},
    {"Unavailable",
        [](sandbox::Faults& plan, const std::string& path) { plan.Fail(path, 503, sandbox::Faults::Always); }},
    {"TokenRefused",
        [](sandbox::Faults& plan, const std::string& path) {
            plan.Fail(path, QEL::Client::ClientErrorCodes::TOKEN_EXPIRE_STATUS_CODE, sandbox::Faults::Always);
        }},
    {"NoAnswer", [](sandbox::Faults& plan, const std::string& path) { plan.Drop(path, sandbox::Faults::Always); }},
};

/// A road by which a kept result goes again by itself.
struct Road {
    const char* Name;
    std::function<void(ClientTest&)> Take;
};

const Road Roads[] = {
    {"Login", [](ClientTest& test) { test.SignIn(); }},
    {"Heartbeat", [](ClientTest&) { ClientTest::Manager()->HeartbeatCall({}); }},
    {"PlayersRequest", [](ClientTest&) { ClientTest::Manager()->UserService()->GetUserStat({}); }},
};

class KeptResultFailingAtEveryCall : public SignedInTest,
                                     public testing::WithParamInterface<std::tuple<Failing, Road>> {};

TEST_P(KeptResultFailingAtEveryCall, GoesAgainByItselfOnlyAsThePathsPaceLetsIt)
{
    const auto& [failing, road] = GetParam();
    const std::string path = Results[0].Path;
    failing.Plan(Sandbox.Plan(), path);
    Answer<> first;
    Results[0].Send(first.Done());
    RunFor(20);
    ASSERT_EQ(KeptResults::Stored().Results.Count(), 1);

    // However often its road comes, each time that it went again and failed it waits twice as long: 10, 20, 40, 80
    // and 160 s. Ends then fall at 0, 10, 30, 70 and 150 s at the earliest, and its own attempts only make them later.
    // The road comes a little more often than the result's attempts take, so that the server is seen to come back.
    constexpr double Window = 240;
    constexpr double Every = 16;
    const int before = Manager()->Pace().Failures(path);
    for (double passed = 0; passed < Window; passed += Every) {
        road.Take(*this);
        RunFor(Every);
    }
    const int ends = Manager()->Pace().Failures(path) - before;
    EXPECT_LE(ends, 5) << RequestsTo(path).Count() << " posts";
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);

    // Once the server takes it, it goes by itself as soon as the pace lets it, is counted, and the path's pace starts
    // afresh. A session that the server ended over it is signed in again first.
    Sandbox.Plan().Clear();
    if (Manager()->Client()->HasEnded())
        SignIn();
    ASSERT_TRUE(RunUntil([] { return KeptResults::Stored().Results.IsEmpty(); },
        QEL::Client::ResendPace::LongestWaitSeconds + QEL::Client::HeldRequests::WaitAfterLoginSeconds));
    EXPECT_EQ(Manager()->Pace().Failures(path), 0);
}

INSTANTIATE_TEST_SUITE_P(, KeptResultFailingAtEveryCall,
    testing::Combine(testing::ValuesIn(Failings), testing::ValuesIn(Roads)),
    [](const auto& info) { return std::string(std::get<0>(info.param).Name) + "At" + std::get<1>(info.param).Name; });

}  // namespace

namespace {

class KeptResultOnAFailingServer : public SignedInTest, public testing::WithParamInterface<int> {
public:
    /// Plays for that long, reading each alert that comes: their messages.
    std::vector<std::string> AlertsFor(double seconds)
    {
        std::vector<std::string> alerts;
        for (double passed = 0; passed < seconds; passed += 1) {
            RunFor(1);
            if (IsVisible("First")) {
                alerts.push_back(TextOf("Message"));
                Tap("First");
            }
        }
        return alerts;
    }
};

TEST_P(KeptResultOnAFailingServer, LeavesTheSessionAsItIsAndIsToldOnceAsKeptInEachRun)
{
    Sandbox.Plan().Fail(Results[0].Path, GetParam(), sandbox::Faults::Always);
    Answer<> first;
    Results[0].Send(first.Done());
    ASSERT_TRUE(first.Error());
    EXPECT_EQ(first.Error()->message, KeptResults::KeptMessage) << "the battle shows its end with the kept words";
    EXPECT_FALSE(Manager()->Client()->HasEnded()) << "no session ended";
    const std::string kept = Localize(KeptResults::KeptMessage);
    EXPECT_THAT(AlertsFor(300), testing::ElementsAre(kept)) << "while it goes again by itself";

    // At the next start, still failing, it is told once again.
    Restart();
    SignIn();
    EXPECT_THAT(AlertsFor(300), testing::ElementsAre(kept));
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(, KeptResultOnAFailingServer, testing::Values(500, 503),
    [](const auto& info) { return std::to_string(info.param); });

}  // namespace
