/*
 * Checks how the client's connection keeps its promises when answers get lost, sockets drop or
 * sessions end. Requests run against the sandbox server, whose fault plan delays, replaces or
 * swallows answers, and the log of heard requests shows what really travelled. A counter kept on
 * the server tells whether a retried request acted once or twice. The later tests follow what an
 * answer or a push sets off in the client: levels, dates, badges and telemetry.
 */
#include "app/login/authenticate_android.h"
#include "app/screens/title_screen_controller.h"
#include "base/clock.h"
#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/culture_info.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/progress/campaign_info.h"
#include "client/telemetry_manager.h"
#include "core/game_events_manager.h"
#include "engine/scene/frame.h"
#include "engine/ui/text.h"
#include "platform/device/system_info.h"
#include "progression/character_manager.h"
#include "sandbox/route.h"
#include "tests/support/client_test.h"
#include "ui/framework/badges/notifications_manager.h"

namespace {

using base::Json;
using testing::DoubleNear;
using testing::ElementsAre;

const std::string Heartbeat = "/user/heartbeat";

// Adds `step` to a number stored for the player and returns the sum. A request with step 3 that
// acts twice therefore leaves 6, where one that acts once leaves 3.
const sandbox::Route Count{"/test/count",
    [](sandbox::Call& call) { return sandbox::Increase(call.Me().Section("test"), "count", call["step"].AsInt()); }};

// The listener shares ownership of the number, so it stays valid for a broadcast that comes after
// the test has let go of it.
Ptr<int> CountBroadcasts(std::string_view event)
{
    const auto count = New<int>(0);
    GameEventsManager::Instance()->RegisterListener(event, Delegate<>([count] { ++*count; }));
    return count;
}

class Connection : public SignedInTest {
protected:
    static void Beat()
    {
        Answer<> answer;
        Manager()->HeartbeatCall(answer.Done());
        // Asking for the error is what waits for the call to end. The result itself does not
        // matter here, since a test may have planned a failure.
        answer.Error();
    }

    void BeatWith(const std::string& envelope)
    {
        Sandbox.Plan().Replace(Heartbeat, envelope);
        Beat();
    }

    // Reads the flag and lowers it in one step, so a second question tells of new resets alone.
    // Tests also call it first, to drop a value left over from earlier.
    static bool TakeResetToTitle() { return std::exchange(UI::TitleScreenController::autoLogin, false); }
};

TEST_F(Connection, AnAnswerIsAppliedOnceAndLeavesAloneWhatItDoesNotCarry)
{
    const auto updates = CountBroadcasts("USER_STATS_UPDATED");
    const std::string token = ClientManager::GetAccessToken();
    BeatWith(R"({"res_id": "a", "ts": 1000, "stat": {"level": 1, "soft": 5}, "headers": {"other": "x"}})");
    // The same `res_id` marks this as a repeat, so neither its 9 nor its later time may be
    // applied.
    BeatWith(R"({"res_id": "a", "ts": 2000, "stat": {"level": 1, "soft": 9}})");
    BeatWith("{}");
    RunFor(10);

    EXPECT_EQ(*updates, 1);
    EXPECT_EQ(Manager()->UserStat()->SoftCurrency, 5);
    // The first answer set the clock to 1000 and 10 seconds have run since. Had the repeat
    // counted, this would be near 2010.
    EXPECT_THAT(Manager()->GetUTCTime(), DoubleNear(1010, 0.5));
    EXPECT_EQ(ClientManager::GetAccessToken(), token);

    // The offset `tz` is in hours, so -3 puts local time 3 * 3600 seconds behind UTC.
    BeatWith(R"({"headers": {"token": "renewed"}, "user": {"_id": "me", "tz": -3}})");
    EXPECT_EQ(ClientManager::GetAccessToken(), "renewed");
    EXPECT_EQ(Manager()->GetLocalTime(), Manager()->GetUTCTime() - 3 * 3600);
    BeatWith("{}");
    EXPECT_EQ(LastRequestTo(Heartbeat).Header("qel-token"), "renewed");
}

TEST_F(Connection, ARequestWhoseAnswerWasLostActsOnceWhicheverWayItsRetryTravels)
{
    // The server carries the request out and just the answer is lost, which is the case where a
    // careless retry would count to 6.
    Sandbox.Plan().LoseAnswer("/test/count");
    Answer<int> count;
    Manager()->Client()->At("/test/count")->Body({{"step", 3}, {"flag", true}})->Get(count.Done());
    RunFor(1);
    // With the socket gone the retry has to travel over HTTP. The log shows an empty method for a
    // request over the socket and "GET" for the other.
    Sandbox.DropSockets(false);

    EXPECT_EQ(count.Result(), 3);
    EXPECT_THAT(
        RequestsTo("/test/count").Map([](const Heard& request) { return request.Method; }), ElementsAre("", "GET"));
}

TEST_F(Connection, ARequestThatTheServerDoesNotAcknowledgeInTimeIsSentAgainUnderItsIdAndActsOnce)
{
    // The first attempt reaches the server only after the client has given up on it, and the retry has been answered.
    Sandbox.Plan().Stall("/test/count", 40);
    Answer<int> count;
    Manager()->Client()->At("/test/count")->Body({{"step", 3}})->Post(count.Done());
    // Five seconds past the stall, so the delayed first attempt has reached the server too and had
    // its chance to count again.
    RunFor(45);

    EXPECT_EQ(count.Result(), 3);
    const List<Heard> attempts = RequestsTo("/test/count");
    ASSERT_EQ(attempts.Count(), 2);
    EXPECT_EQ(attempts[0].Method + attempts[1].Method, "") << "both went over the socket";
    // Checked before the comparison, since two absent ids would be equal as well.
    EXPECT_FALSE(attempts[0].Header("qel-req-id").empty());
    EXPECT_EQ(attempts[0].Header("qel-req-id"), attempts[1].Header("qel-req-id"));
    // The client's result could hide a second count that came after it, so the stored number is
    // read on the server.
    OnServer([](sandbox::Call& call) { EXPECT_EQ(call.Me().Section("test")["count"].AsInt(), 3); });
}

TEST_F(Connection, WhatWentOutWhileTheServerWasAwayGoesAgainAtItsFirstAnswerAndEndsInNoAlert)
{
    // The server is away: it takes connections and never answers them, and the socket is gone.
    Sandbox.Plan().Stall("*", 1e7, sandbox::Faults::Always);
    Sandbox.DropSockets(false);
    Answer<int> count;
    Manager()->Client()->At("/test/count")->Body({{"step", 3}})->Post(count.Done());
    // The first attempt has timed out, and the second waits on a connection that will never be answered.
    RunFor(40);
    // A timeout alone must not end the request while the server is away.
    ASSERT_EQ(count.Calls(), 0);

    Sandbox.Plan().Clear();
    Sandbox.DropSockets(true);
    // The heartbeat brings the first answer since the server came back, and that sets the waiting
    // request going again.
    Beat();
    RunFor(2);
    ASSERT_EQ(count.Calls(), 1) << "it went again at the first answer";
    EXPECT_EQ(count.Result(), 3);
    // Long enough for timers left from the earlier attempts to run out. They must neither call
    // back a second time nor raise an alert.
    RunFor(200);
    EXPECT_EQ(count.Calls(), 1);
    EXPECT_FALSE(ClientErrorManager::FatalErrorActive);
    OnServer([](sandbox::Call& call) { EXPECT_EQ(call.Me().Section("test")["count"].AsInt(), 3); });
}

TEST_F(Connection, AHeartbeatThatTheServerNeverAnswersIsSilentAndEndsNothing)
{
    Sandbox.Plan().Stall(Heartbeat, 1e7, sandbox::Faults::Always);
    Sandbox.DropSockets(false);
    Answer<> beat;
    Manager()->HeartbeatCall(beat.Done());
    ASSERT_TRUE(beat.Error());
    // The caller does get an error, but one marked silent, so no alert follows and the session
    // goes on.
    EXPECT_TRUE(beat.Error()->silent);
    EXPECT_FALSE(ClientErrorManager::FatalErrorActive);
    EXPECT_FALSE(Manager()->Client()->HasEnded());
}

TEST_F(Connection, HeroesRiseWithThePlayersLevel)
{
    const auto hero = New<Character>();
    CharacterManager::Instance()->Characters().Add(hero);
    // The level changes on the server alone, so the hero can learn of it just through the
    // heartbeat below.
    OnServer([](sandbox::Call& call) { call.Me().Stat().Set("level", 5); });
    Beat();
    EXPECT_EQ(hero->Level, 5);
}

TEST_F(Connection, TheHeartbeatGoesOnAfterAnErrorAndStopsAtAFatalOne)
{
    const double start = base::Clock::Seconds();
    // The faults are used in order: the first beat gets the 400 and the second the 450.
    Sandbox.Plan().Fail(Heartbeat, 400);
    Sandbox.Plan().Fail(Heartbeat, 450);
    // At one beat in 90 seconds, 400 seconds have room for four. Seeing two, at 90 and 180, shows
    // that the 400 did not stop them and the 450 did.
    RunFor(400);

    const auto times = RequestsTo(Heartbeat).Map([&](const Heard& beat) { return beat.Seconds - start; });
    EXPECT_THAT(times, ElementsAre(DoubleNear(90, 1), DoubleNear(180, 1)));
    EXPECT_TRUE(ClientErrorManager::FatalErrorActive);
    // The player stays for the screens under the alert, but nothing more goes out for them.
    EXPECT_TRUE(Manager()->Client()->HasEnded());
    EXPECT_FALSE(Manager()->Client()->Socket());
}

TEST_F(Connection, AnExpiredTokenIsDeletedAndLeadsToTheTitle)
{
    TakeResetToTitle();
    Sandbox.Plan().Fail(Heartbeat, 420);
    Answer<> expired;
    Manager()->HeartbeatCall(expired.Done());
    RunFor(1);
    // The caller hears nothing of the expired token, because the way back to the title replaces
    // its answer.
    EXPECT_EQ(expired.Calls(), 0);
    EXPECT_EQ(ClientManager::GetAccessToken(), "");
    EXPECT_TRUE(TakeResetToTitle());
    // From here on a heartbeat must not leave the client, as there is no session left to send it
    // for.
    const int heard = Requests.Count();
    Manager()->HeartbeatCall();
    RunFor(1);
    EXPECT_EQ(Requests.Count(), heard);
    EXPECT_FALSE(ClientErrorManager::FatalErrorActive);
}

TEST_F(Connection, AShortPauseSendsAHeartbeatAndALongOneLeadsToTheTitle)
{
    TakeResetToTitle();
    // The clock advances while the engine is paused, so resuming sees the whole gap at once. The
    // time scale is set to 3 in between to show that resuming puts it back to 1.
    const auto pauseFor = [](double seconds) {
        engine::SetPaused(true);
        base::Clock::Advance(seconds);
        engine::Time::SetScale(3);
        engine::SetPaused(false);
        RunFrames(3);
    };

    // One second under the limit of 90 keeps the session and sends a heartbeat; 90.01 goes over it
    // and leads to the title.
    pauseFor(89);
    EXPECT_GE(RequestsTo(Heartbeat).Count(), 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(TakeResetToTitle());

    pauseFor(90.01);
    EXPECT_TRUE(TakeResetToTitle());
    EXPECT_TRUE(AuthenticateAndroid::postAuthTokenRequest);
}

TEST_F(Connection, PushesArriveAgainAfterTheSocketHadGivenUp)
{
    const auto quests = CountBroadcasts("QUEST_RECEIVED");
    const Json payload = Json::Parse(R"({"items": [{"id": "not in the table"}]})");
    // An empty list and a payload of the wrong shape are both passed over without a broadcast.
    Push("achievementReceived", Json::Parse(R"({"items": []})"));
    Push("achievementReceived", "garbage");
    EXPECT_EQ(*quests, 0);

    // Kept to recognize the moment when the client has replaced its socket, which the wait below
    // looks for.
    const auto firstSocket = Manager()->Client()->Socket();
    Sandbox.DropSockets(false);
    RunUntil([&] { return Manager()->Client()->Socket() != firstSocket; });
    EXPECT_EQ(Manager()->State(), ConnectionState::DISCONNECTED);
    // Sent while no socket is open, so the message has to wait on the server until the client is
    // back and acknowledges it.
    OnServer([&](sandbox::Call& call) { call.SendUntilAcknowledged(call.Me().Id(), "achievementReceived", payload); });

    // The second round drops the socket once more after the delivery. A message that was not
    // marked as acknowledged would arrive again and raise both counts to 2.
    for (int round = 0; round < 2; ++round) {
        Sandbox.DropSockets(true);
        RunFor(10);
    }
    EXPECT_TRUE(Manager()->IsConnected());
    EXPECT_EQ(*quests, 1);
    EXPECT_EQ(RequestsTo("/user/ack").Count(), 1);
}

TEST_F(Connection, DatesAreWrittenInTheGamesCulture)
{
    const base::DateTime date(2025, 8, 9);
    EXPECT_EQ(ClientManager::GetCultureInfo()->Format(date, "d"), "8/9/2025");
    EXPECT_EQ(CultureInfo::Find("fr-FR")->Format(date, "d MMMM yyyy"), "9 août 2025");
    // An unknown culture gives an empty result and not a default one.
    EXPECT_FALSE(CultureInfo::Find("xx"));
}

class Achievements : public ClientTest {};

TEST_F(Achievements, APushBadgesEachKnownOneAndIsAnnouncedOnce)
{
    // The rows go in before the sign-in, so that the client already has them when the push
    // arrives. This is why the fixture does not sign in by itself.
    Sandbox.Data().SetRow("achievements", Json::Object({{"id", "chore"}, {"reset_freq", "DAILY"}}));
    Sandbox.Data().SetRow("achievements", Json::Object({{"id", "saga"}}));
    SignIn();
    const auto announcements = CountBroadcasts("QUEST_RECEIVED");

    Push("achievementReceived", Json::Parse(R"({"items": [{"id": "chore"}, {"id": "unknown"}, {"id": "saga"}]})"));

    const auto badged
        = [](NotificationType type) { return NotificationsManager::Instance()->GetNotificationsForType(type).Keys(); };
    // Both known achievements count as quests. The daily one is also filed under the daily quests,
    // and the one without a reset frequency under the story quests. The unknown id gets no badge.
    EXPECT_THAT(badged(NotificationType::QUESTS), ElementsAre("chore", "saga"));
    EXPECT_THAT(badged(NotificationType::DAILY_QUESTS), ElementsAre("chore"));
    EXPECT_THAT(badged(NotificationType::STORY_QUESTS), ElementsAre("saga"));
    EXPECT_EQ(*announcements, 1);
}

class Telemetry : public ClientTest {
protected:
    List<std::string> Posted()
    {
        // Posts go out over the next frames, so the log is read after a few of them. A record
        // without `str_1` is listed as "none".
        RunFrames(3);
        return RequestsTo("/analytics").Map([](const Heard& post) { return post.Body["str_1"].TextOr("none"); });
    }
};

TEST_F(Telemetry, OnlyWhatTheTableAsksForIsStampedAndPosted)
{
    // This row asks for a button by its label: of the three texts pressed below, "PLAY" alone
    // matches its `e_id`.
    Sandbox.Data().SetRow("telemetry", Json::Object({{"id", "button"}, {"e_id", "PLAY"}}));
    Sandbox.Data().SetRow("telemetry", Json::Object({{"id", "c_event"}}));
    // Sent before the tables are there, so nothing asks for it yet, and it must not turn up after
    // the sign-in either.
    TelemetryManager::Send({.eventType = "c_event", .str_1 = "before the game data"});
    SignIn();
    RunFor(2);

    const auto button = SceneObject::Create("Button");
    const auto label = Spawn<engine::Text>("Label", button);
    for (const char* text : {"", "QUIT", "PLAY"}) {
        label->SetText(text);
        TelemetryManager::ButtonPressed(button);
    }
    // The numbers come out as "1-2-3-4": the second constructor argument, the first, the third,
    // and then `Value`.
    const auto node = New<CampaignInfo>(2, 1, 3);
    node->Value = 4;
    TelemetryManager::CompleteCampaignEvent(node);
    TelemetryManager::RaidCampaignEvent(node);
    TelemetryManager::Send({.eventType = "not listed"});
    // Posted last, so the record read below is this one. It has no `str_1`, and its `str_6` must
    // give way to the device model that the stamping writes.
    TelemetryManager::Send({.eventType = "button", .str_6 = "overwritten"});

    EXPECT_THAT(Posted(), ElementsAre("PLAY", "1-2-3-4", "none"));
    const Json record = LastRequestTo("/analytics").Body;
    EXPECT_EQ(record["str_6"].AsString(), platform::SystemInfo::DeviceModel());
    EXPECT_EQ(record["num_3"].AsInt(), 30);
    EXPECT_EQ(record["num_4"].AsInt(), 2);
}

}  // namespace
