/*
 * Runs the guild service against the sandbox server, from the shape of each request to whole
 * stories of founding, joining, approving, kicking, donating and friendly battles. The player acts
 * through Guilds(), whose answers are caught in Answer objects or in Outcomes, while other players
 * act directly on the server through As and RefusalOf. Both sides share one guild, so a step by
 * one shows up in the other's messages and ranks. Message timestamps tie these steps together,
 * since they serve as the ids by which requests are approved, fulfilled or closed.
 */
#include "app/analytics/analytics_manager.h"
#include "client/services/chat/chat_service.h"
#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"
#include "sandbox/event_weeks.h"
#include "tests/support/guild_test.h"

namespace {

using testing::ElementsAre;

class GuildServiceTest : public GuildTest {
protected:
    /// The ends of a friendly battle's call.
    struct Outcome {
        Ptr<MatchFoundResponse> Match;
        Ptr<ResponseError> Error;
    };

    void SetUp() override
    {
        GuildTest::SetUp();
        AnalyticsManager::SetupUserId();
        // Keeps each social event as its action and guild in one string, such as "leave Acorn
        // Company", so a test can compare the whole sequence and notice an event too many.
        AnalyticsManager::Instance()->Assembled.Add(Host, [this](const std::string& name, const Json& fields) {
            if (name == "social")
                SocialEvents.Add(fields["action"].AsString() + " " + fields["socialgroup_id"].AsString());
        });
    }

    auto NoteOutcome()
    {
        // Adds an entry at each call instead of overwriting the last, so the tests can tell a
        // callback that never came from one that came twice.
        return [this](Ptr<MatchFoundResponse> match, Ptr<ResponseError> error) { Outcomes.Add({match, error}); };
    }

    // The hero that the server holds as selected for the player, read there and not from the
    // client's caches.
    std::string HeroId()
    {
        std::string id;
        OnServer([&](sandbox::Call& call) { id = call.Me().User()["sel_chr"].AsString(); });
        return id;
    }

    // The same for another player, left as Json because it goes straight into a request body.
    Json HeroOf(const Stranger& who)
    {
        Json id;
        Sandbox.Run(who.Id, [&](sandbox::Call& call) { id = call.Me().User()["sel_chr"]; });
        return id;
    }

    // Gives the ids in the order of the answer, so the expectations check the order of the results
    // too.
    static List<std::string> Find(const SearchGuildQuery& query)
    {
        Answer<Ptr<GuildSearchResponse>> answer;
        Guilds()->SearchGuild(query, answer.Done());
        return answer.Result()->Guilds.Map([](const Ptr<Guild>& guild) { return guild->ID; });
    }

    // A message has no id of its own in requests: its timestamp is sent as messageId.
    static Json IdOf(const Ptr<ChatMessage>& message) { return Json::Object({{"messageId", message->Timestamp}}); }

    List<std::string> SocialEvents;
    List<Outcome> Outcomes;
};

TEST_F(GuildServiceTest, EachCallSendsItsRequest)
{
    const auto guild = New<Guild>(
        Guild{.ID = "g", .Trophies = "0", .LeaderNickname = "l", .Message = "m", .Icon = "i", .Region = "r"});
    // Each row holds a call, the method and path it must use and the names of its body or query
    // fields. The rows for SocketOnly have an empty method, as they do not go over HTTP.
    ExpectRequests({
        {[&] { Guilds()->CreateGuild(guild, Ignore); }, "POST", "/guild",
            {"_id", "trophies", "leader", "g_type", "max_users", "tot_users", "message", "icon", "region", "min_points",
                "online_users", "global_pos"}},
        {[] { Guilds()->JoinGuild("g", Ignore); }, "POST", "/guild/join", {"guild"}},
        {[] { Guilds()->GetGuildInfo("g", Ignore); }, "GET", "/guild/info", {"guild"}},
        {[] { Guilds()->GetGuildLeaderboard("g", Ignore); }, "GET", "/guild/leaderboard", {"guild"}},
        {[] { Guilds()->SearchGuild({.ID = "g", .Region = "r"}, Ignore); }, "POST", "/guild/search",
            {"id", "region", "min_members", "max_members", "min_points", "can_join"}},
        {[] { Guilds()->ApproveUser(1, Ignore); }, "POST", "/guild/approve", {"messageId"}},
        {[] { Guilds()->KickUser("n", Ignore); }, "POST", "/guild/kick", {"targetId"}},
        {[] { Guilds()->AskDonation("i", Ignore); }, "POST", "/guild/donation/ask", {"itemId"}},
        {[] { Guilds()->SendDonation(1, Ignore); }, "POST", "/guild/donation/send", {"messageId"}},
        {[] { Guilds()->FriendlyRequest("c", Ignore); }, "POST", "/guild/friendly/request", {"chr_id"}},
        {[] { Guilds()->FriendlyAccept("c", 1, Ignore); }, "POST", "/guild/friendly/accept", {"messageId", "chr_id"}},
        {[] { Guilds()->FriendlyCancel(Ignore); }, "POST", "/guild/friendly/cancel", {"messageId"}},
        {[] { Guilds()->GetGlobalUserLeaderboard(Ignore); }, "GET", "/leaderboards/global/user"},
        {[] { Guilds()->GetLocalUserLeaderboard(Ignore); }, "GET", "/leaderboards/local/user"},
        {[] { Guilds()->GetGlobalGuildLeaderboard(Ignore); }, "GET", "/leaderboards/global/guild"},
        {[] { Guilds()->GetLocalGuildLeaderboard(Ignore); }, "GET", "/leaderboards/local/guild"},
        {[] { Guilds()->GetGlobalUserRodevovErezLeaderboard(Ignore); }, "GET", "/leaderboards/global/user/rainbow"},
        {[] { Guilds()->GetGlobalGuildRodevovErezLeaderboard(Ignore); }, "GET", "/leaderboards/global/guild/rainbow"},
        {[] { Guilds()->GetRodevovErezLeaderboardPositions(Ignore); }, "GET", "/leaderboards/rainbow/position"},
        {[] { Manager()->ChatService()->Connect(Ignore); }, "", "/chat/connect", {}, Transport::SocketOnly},
        {[] { Manager()->ChatService()->SendMessage("hi", Ignore); }, "", "/guild/message/send", {"msg"},
            Transport::SocketOnly},
        {[] { Manager()->ChatService()->Disconnect(Ignore); }, "POST", "/chat/disconnect"},
        {[] { Guilds()->LeaveGuild(Ignore); }, "POST", "/guild/leave"},
    });
}

TEST_F(GuildServiceTest, TheBoardsRankPlayersAndGuilds)
{
    // Set on the server before the guild is founded, so that the player leads the boards: 5000
    // trophies for the ordinary one, and wave 7 in the first event week for the event's.
    OnServer([](sandbox::Call& call) {
        call.Me().Stat().Set("trophies", 5000);
        call.Me().Section("event") = Json::Object({{"id", sandbox::EventWeeks(call)[0]["_id"]}, {"wavescompleted", 7}});
    });
    Found();

    Answer<Ptr<UserLeaderboardResponse>> players, eventPlayers;
    Guilds()->GetGlobalUserLeaderboard(players.Done());
    EXPECT_EQ(players.Result()->User->Position, 1);
    EXPECT_EQ(players.Result()->User->GuildId, GuildName);
    // Rows name a player by nickname, not by user id.
    EXPECT_EQ(players.Result()->TopLeaderboardList[0]->Id, Manager()->User()->Nickname);
    EXPECT_EQ(players.Result()->TopLeaderboardList.back()->GuildId, "The Lamplighters");
    Guilds()->GetGlobalUserRodevovErezLeaderboard(eventPlayers.Done());
    EXPECT_EQ(eventPlayers.Result()->User->Wave, 7);

    Answer<Ptr<GuildsLeaderboardResponse>> local;
    Guilds()->GetLocalGuildLeaderboard(local.Done());
    // The new guild comes first, ahead of Night Owls, through the trophies its founder was given.
    EXPECT_THAT(local.Result()->TopGuildsLeaderboardList.Map([](const auto& row) { return row->Id; }),
        ElementsAre(GuildName, "Night Owls"));
    EXPECT_EQ(local.Result()->TopGuildsLeaderboardList[1]->TotalMembers, 3);

    Answer<Ptr<RodevovErezLeaderboardPositions>> event;
    Guilds()->GetRodevovErezLeaderboardPositions(event.Done());
    EXPECT_EQ(event.Result()->Positions->User, 1);
    EXPECT_EQ(event.Result()->Positions->Guild, 1);
}

TEST_F(GuildServiceTest, APlayerFindsAGuildJoinsItAndLeaves)
{
    EXPECT_THAT(Find({}), ElementsAre("Acorn Company", "The Lamplighters"));
    // Night Owls is missing from the default search above and shows up once CanJoin is off, since
    // this player cannot meet its demand for trophies. "owl" also shows that part of a name is
    // enough, in either case.
    EXPECT_THAT(Find({.ID = "owl", .CanJoin = false}), ElementsAre("Night Owls"));
    EXPECT_THAT(Find({.Region = "wood", .MinMembers = 3}), ElementsAre("The Lamplighters"));

    Answer<Ptr<GuildInfoResponse>> tooGrand, joined;
    Guilds()->JoinGuild("Night Owls", tooGrand.Done());
    EXPECT_EQ(tooGrand.Error()->message, "ID_ERROR_GUILD_WANTS_TROPHIES");
    // The refused attempt before it must leave the player free to join elsewhere, and it adds no
    // social event to the list checked at the end.
    Guilds()->JoinGuild("Acorn Company", joined.Done());
    EXPECT_EQ(joined.Result()->Guild->TotalUsers, 3);
    EXPECT_EQ(Stat()->GuildId, "Acorn Company");
    // Only the last tracked event is looked at, so this has to stay right after the join and
    // before anything else is tracked.
    EXPECT_EQ(platform::StandIn::Calls("Attribution.TrackEvent").back()["token"],
        platform::Settings::Get("attribution.events.guild_join"));
    ConnectChat();
    EXPECT_EQ(LastMessage()->MessageType(), GuildMessageTypes::JOINED_GUILD);

    Answer<> left;
    Guilds()->LeaveGuild(left.Done());
    left.Wait();
    EXPECT_EQ(Stat()->GuildId, "");
    // Leaving empties the local message list as well as the guild id.
    EXPECT_TRUE(Chat()->Messages().IsEmpty());
    EXPECT_THAT(SocialEvents, ElementsAre("request_join Acorn Company", "leave Acorn Company"));
}

TEST_F(GuildServiceTest, TheLeaderApprovesAndKicks)
{
    // In a guild of this type a newcomer is not let in at once: NewMate leaves a request in the
    // chat, which LastMessage then picks up.
    Found(GuildTypes::ASK_TO_JOIN);
    const Stranger mate = NewMate();
    const auto request = LastMessage();
    const Stranger impatient = NewMate();
    const auto staleRequest = LastMessage();
    // Joining another guild makes the request still listed here stale. Approving it later is
    // answered without an error, but with a StatusCounter of -1, and lets nobody in.
    As(impatient, "/guild/join", Json::Object({{"guild", "Acorn Company"}}));

    Answer<Ptr<ChatMessage>> approved, tooLate, kicked;
    Guilds()->ApproveUser(request->Timestamp, approved.Done());
    approved.Wait();
    // The message taken from the list earlier is the one that changes, so it need not be fetched
    // again.
    EXPECT_EQ(request->StatusCounter, 1);
    // The mate is a member by now, so this refusal is about rank and not about membership.
    EXPECT_EQ(RefusalOf(mate, "/guild/approve", IdOf(staleRequest)), "ID_ERROR_NOT_GUILD_LEADER");
    Guilds()->ApproveUser(staleRequest->Timestamp, tooLate.Done());
    EXPECT_EQ(tooLate.Result()->StatusCounter, -1);

    Answer<Ptr<GuildLeaderboardResponse>> roster;
    Guilds()->GetGuildLeaderboard(GuildName, roster.Done());
    // Two rows, the leader and the approved mate: the impatient one is not among them.
    EXPECT_THAT(roster.Result()->Leaderboard.Map([](const auto& row) { return row->GuildStatus(); }),
        ElementsAre(GuildUserStatus::LEADER, GuildUserStatus::MEMBER));

    Guilds()->KickUser(mate.Nickname, kicked.Done());
    EXPECT_EQ(kicked.Result()->Payload->TargetId, mate.Nickname);
    EXPECT_EQ(As(mate, "/chat/connect")["error"]["statusCode"], 403);
    // The stale approval left no event, or "request_join_accept" would stand here twice.
    EXPECT_THAT(
        SocialEvents, ElementsAre("create Moth Society", "request_join_accept Moth Society", "kick Moth Society"));
}

TEST_F(GuildServiceTest, TheSandboxChecksMembershipAndRank)
{
    Found();
    const Stranger mate = NewMate();
    const Stranger outsider = NewStranger();
    // One body with the fields of all the paths tried below, so that a refusal comes from
    // membership or rank and not from a missing field.
    const Json body = Json::Object({{"messageId", LastMessage()->Timestamp}, {"msg", "hello"}, {"itemId", "comp_burr"},
        {"targetId", Manager()->User()->Nickname}, {"chr_id", HeroOf(outsider)}, {"guild", "Acorn Company"},
        {"_id", "moth society"}});
    for (const char* path :
        {"/guild/leave", "/guild/approve", "/guild/kick", "/guild/message/send", "/chat/connect", "/guild/donation/ask",
            "/guild/donation/send", "/guild/friendly/request", "/guild/friendly/cancel", "/guild/friendly/accept"})
        EXPECT_EQ(RefusalOf(outsider, path, body), "ID_ERROR_NOT_IN_GUILD") << path;
    // The body asks for "moth society", which counts as taken although the existing guild is
    // spelled with capitals.
    EXPECT_EQ(RefusalOf(outsider, "/guild", body), "ID_ERROR_GUILD_NAME_TAKEN");
    EXPECT_EQ(RefusalOf(mate, "/guild/kick", body), "ID_ERROR_NOT_GUILD_LEADER");
    EXPECT_EQ(RefusalOf(mate, "/guild/join", body), "ID_ERROR_ALREADY_IN_GUILD");

    Answer<> left;
    // The founder goes first, which passes the lead to the mate. When the mate leaves too, the
    // guild is empty and the search no longer finds it.
    Guilds()->LeaveGuild(left.Done());
    left.Wait();
    EXPECT_EQ(As(mate, "/user/stat")["stat"]["guild_status"], 1) << "The member who is left leads";
    As(mate, "/guild/leave");
    EXPECT_THAT(Find({.ID = "Moth"}), ElementsAre());
}

TEST_F(GuildServiceTest, ADonationMovesOneCopyAndIsRewarded)
{
    // The player needs a copy to give away, and must have it before the count below is noted.
    Give({{"comp_burr", 1}});
    Found();
    const auto burr = Heroes()->FindOwnedCompanionById("comp_burr");
    const int copies = burr->Accumulated;
    const Stranger mate = NewMate();
    const Json wish = Json::Object({{"itemId", "comp_burr"}});
    // RefusalOf gives an empty string when the server accepts. The same wish again at once is
    // refused, as one has only just been made.
    EXPECT_EQ(RefusalOf(mate, "/guild/donation/ask", wish), "");
    EXPECT_EQ(RefusalOf(mate, "/guild/donation/ask", wish), "ID_ERROR_NOT_READY");
    const auto request = LastMessage();
    // Noted as a number before the donation, because the request's own payload is updated in place
    // and would otherwise be compared with itself.
    const int received = request->Payload->TotalItemCount;
    EXPECT_NE(RefusalOf(mate, "/guild/donation/send", IdOf(request)), "") << "Nobody gives to themselves";

    Answer<Ptr<ChatMessage>> given;
    Guilds()->SendDonation(request->Timestamp, given.Done());
    given.Wait();
    // The copy leaves the giver's count in the client as soon as the answer is in, and
    // ExpectCachesMatchTheServer confirms that the server agrees.
    EXPECT_EQ(burr->Accumulated, copies - 1);
    EXPECT_EQ(request->StatusCounter, 1);
    EXPECT_EQ(request->Payload->TotalItemCount, received + 1);
    EXPECT_EQ(Stat()->Donations, 1);
    EXPECT_EQ(SocialEvents.back(), "donate_minion_cards Moth Society");
    ExpectCachesMatchTheServer();
}

TEST_F(GuildServiceTest, AChallengeEndsInAMatchWithWhoeverAccepts)
{
    Found();
    const Stranger mate = NewMate();
    // The callback is not answered when the challenge is posted but when somebody accepts it, so
    // the test waits for the message in the chat and not for an outcome.
    Guilds()->FriendlyRequest(HeroId(), NoteOutcome());
    RunUntil([] { return LastMessage()->MessageType() == GuildMessageTypes::FRIENDLY_BATTLE; });
    Json acceptance = IdOf(LastMessage());
    // Accepting takes the challenge's id and the accepter's own hero. The extra field does no harm
    // in the cancel tried first, which must fail because the challenge is not the mate's.
    acceptance.Set("chr_id", HeroOf(mate));
    EXPECT_NE(RefusalOf(mate, "/guild/friendly/cancel", acceptance), "");
    EXPECT_EQ(RefusalOf(mate, "/guild/friendly/accept", acceptance), "");

    ASSERT_EQ(Outcomes.Count(), 1);
    EXPECT_EQ(Outcomes[0].Match->opponent->Nickname, mate.Nickname);
    EXPECT_EQ(Outcomes[0].Match->pchars.Count(), 3);
    EXPECT_EQ(LastMessage()->StatusCounter, 1);
    EXPECT_EQ(LastMessage()->Payload->TargetId, mate.Nickname);
    // The first acceptance closed the challenge, so the same body that worked a moment ago is now
    // refused.
    EXPECT_EQ(RefusalOf(mate, "/guild/friendly/accept", acceptance), "ID_ERROR_REQUEST_CLOSED");
}

TEST_F(GuildServiceTest, AWithdrawnChallengeIsSilentAndAFailedAcceptanceCallsBackTwice)
{
    Sandbox.Data().SetConstant("friendly_match_request_max_timeout_seconds", 3);
    // The constant was changed on the server after the client had signed in, so a new login
    // follows before the guild is founded.
    LogInAgain();
    Found();
    Guilds()->FriendlyRequest(HeroId(), NoteOutcome());
    // The challenge must be in the chat before it can be withdrawn.
    RunUntil([] { return !Chat()->Messages().IsEmpty(); });
    Answer<> withdrawn;
    Guilds()->FriendlyCancel(withdrawn.Done());
    withdrawn.Wait();
    EXPECT_EQ(LastMessage()->StatusCounter, -1);

    // No open challenge has the timestamp 1, so the acceptance fails. It calls back first with the
    // server's refusal and then again with an empty message. Since the refusal is the first
    // outcome noted, the withdrawn challenge has called nobody back.
    Guilds()->FriendlyAccept(HeroId(), 1, NoteOutcome());
    RunUntil([this] { return Outcomes.Count() == 2; });
    EXPECT_EQ(Outcomes[0].Error->message, "ID_ERROR_REQUEST_CLOSED");
    EXPECT_EQ(Outcomes[1].Error->message, "");
}

}  // namespace
