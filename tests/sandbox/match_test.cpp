/*
 * Plays matches between three guest accounts on a back end in the same process, and checks both
 * the answers and the pushes that come with them. Ask sends a request under an account's token,
 * adds the current MatchId and sorts the pushes into the inboxes; Heard empties an inbox, so an
 * expectation covers what came since the last look. Pair or Play must set MatchId before a test
 * reports moves or results. Since Pair reads Ann's first push, her inbox has to be empty when a
 * new pairing starts.
 */
#include "base/clock.h"
#include "platform/storage/folders.h"
#include "sandbox/back_end.h"
#include "tests/support/guest_login.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One entry of a report's output list. Tests make two battles differ by giving the same turn
// another value, such as Output(1, 5) against Output(1, 6).
Json Output(int turn, int value)
{
    return Json::Object({{"aID", "hit"}, {"battleTurn", turn}, {"outValue", value}});
}

/// Three players on a back end without wires.
class SandboxMatch : public testing::Test {
protected:
    struct Account {
        std::string Id;
        Json Token;
        /// The pushes that it has not been asked for yet.
        std::vector<Push> Inbox{};
    };

    SandboxMatch()
    {
        base::Clock::Simulate();
        for (Account* account : {&Ann, &Bob, &Eve}) {
            const Json login = LogInNewGuest([this](Request request) { return Host.Serve(request).Envelope; });
            *account = {login["user"]["_id"].AsString(), login["headers"]["token"]};
        }
    }

    Json Ask(const Account& who, std::string path, Json body = {})
    {
        // A search sends its team as an array, which has no place for a key. Other bodies get the
        // id, even while it is still empty, as when Eve cancels before the first pairing.
        if (!body.IsArray())
            body.Set("match_id", MatchId);
        const Outcome outcome
            = Host.Serve({.Path = std::move(path), .Headers = Json::Object({{"qel-token", who.Token}}), .Body = body});
        // One request can bring pushes for the caller and for the peer. An account that is neither
        // Ann's nor Bob's counts as Eve's.
        for (const Push& push : outcome.Pushes)
            (push.Account == Ann.Id ? Ann : push.Account == Bob.Id ? Bob : Eve).Inbox.push_back(push);
        return outcome.Envelope;
    }

    static std::vector<std::string> Heard(Account& who)
    {
        std::vector<std::string> events;
        for (const Push& push : std::exchange(who.Inbox, {}))
            events.push_back(push.Event);
        return events;
    }

    // Sends the state of a battle at a turn. The index is one lower than the count, so a handshake
    // at turn 0 sends -1. The turn also goes into the equipped lists, which lets a test tell from
    // a record which report it was made from.
    Json Report(const Account& who, const std::string& path, int turn, Json outputs = Json::Array())
    {
        return Ask(who, path,
            Json::Object({{"turn_count", turn}, {"turn_index", turn - 1}, {"output", outputs}, {"action_id", "card"},
                {"equipped", Json::Array({turn})}, {"equipped_abilities", Json::Array({turn})},
                {"empowered", Json::Array()}, {"active_properties", Json::Array()},
                {"actor_turn_counts", Json::Array()}}));
    }

    // Ann waits in the search until Bob's request makes the match. The id is taken from her first
    // push: an older push left in her inbox would give the wrong match, and at() throws if nobody
    // was found.
    void Pair()
    {
        Ask(Ann, "/match/request", Team);
        Ask(Bob, "/match/request", Team);
        MatchId = Ann.Inbox.at(0).Envelope["payload"]["match_id"].AsString();
    }

    // Takes both through the handshake and drops its pushes, so that a test hears only what
    // happens in the battle.
    void Begin()
    {
        Pair();
        Report(Ann, "/match/ready", 0);
        Report(Bob, "/match/ready", 0);
        Ann.Inbox.clear();
        Bob.Inbox.clear();
    }

    /// Plays an asynchronous match, and returns the envelope of its completion.
    Json Play(bool win)
    {
        // No peer has to be found here, so the id comes with the answer instead of a push.
        MatchId = Ask(Ann, "/match/request/async", Team)["result"]["match_id"].AsString();
        return Ask(Ann, "/match/complete", Json::Object({{"result", win ? 1 : 0}, {"stars", 3}}));
    }

    BackEnd Host{{}, platform::Folders::Content()};
    Account Ann, Bob, Eve;
    std::string MatchId;
    const Json Team = Json::Array({"lion", "comp_burr", "comp_tallow"});
};

TEST_F(SandboxMatch, PairsTwoWhoStillSearchAndStartsThemOnce)
{
    // Neither the cancelled search nor the refused team of two may leave Eve waiting, or Ann would
    // be paired with her instead of Bob.
    Ask(Eve, "/match/request", Team);
    Ask(Eve, "/match/cancel");
    EXPECT_TRUE(Ask(Eve, "/match/request", Json::Array({"lion", "comp_hart"})).Has("error"));
    Pair();

    const Json ann = Ann.Inbox.at(0).Envelope["payload"];
    const Json bob = Bob.Inbox.at(0).Envelope["payload"];
    EXPECT_EQ(ann["seed"], bob["seed"]);
    EXPECT_EQ(ann["playerData"], bob["opponent"]);
    // One player has slot 0 and the other slot 1, whichever way round.
    EXPECT_EQ(ann["playerData"]["slot"].AsInt() + ann["opponent"]["slot"].AsInt(), 1);
    EXPECT_EQ(ann["pchars"].Size(), 3);
    EXPECT_EQ(Ask(Ann, "/match/request/async", Team)["result"], ann) << "a fallback that crossed the push";

    // Ann repeats her handshake before Bob's first one, and both repeat theirs after the start.
    // None of the repeats may bring a second startGame.
    for (const Account* who : {&Ann, &Ann, &Bob, &Ann, &Bob})
        Report(*who, "/match/ready", 0);
    EXPECT_THAT(Heard(Ann), ElementsAre("matchFound", "startGame"));
    EXPECT_THAT(Heard(Bob), ElementsAre("matchFound", "startGame"));
    EXPECT_THAT(Heard(Eve), IsEmpty());
}

TEST_F(SandboxMatch, RelaysOnlyAMembersMovesUntilTheReportsDiffer)
{
    Begin();
    // Ask gives Eve the right match id too, so her token alone marks her as a stranger to the
    // match.
    EXPECT_TRUE(Report(Eve, "/match/act", 1).Has("error"));
    Report(Ann, "/match/act", 1, Json::Array({Output(1, 5)}));
    Report(Bob, "/match/act", 2, Json::Array({Output(1, 5), Output(1, 6), Output(2, 7)}));
    Report(Ann, "/match/act", 3, Json::Array({Output(1, 5), Output(1, 6), Output(2, 8)}));
    // Bob's extra outputs are no difference, as Ann's first report had not come that far. Her 8
    // against his 7 for turn 2 is not told yet either, while his latest report is from turn 2
    // itself.
    EXPECT_THAT(Heard(Ann), ElementsAre("pvpAction"));
    EXPECT_THAT(Heard(Bob), ElementsAre("pvpAction", "pvpAction"));

    Report(Bob, "/match/act", 4, Json::Array({Output(2, 7)}));
    // The move that shows the difference is still relayed, ahead of the desync. Its sender hears
    // the desync alone.
    EXPECT_THAT(Heard(Ann), ElementsAre("pvpAction", "desync"));
    EXPECT_THAT(Heard(Bob), ElementsAre("desync"));

    // A push is lost on a connection that has dropped: who goes on as if the battles were one hears it again.
    Report(Ann, "/match/act", 5);
    Ask(Bob, "/match/checkConnection");
    Ask(Bob, "/match/emote", Json::Object({{"id", "hello"}}));
    // Ann's move is no longer relayed: it brings her own desync again. Bob's check brings him his,
    // and his emote reaches nobody.
    EXPECT_THAT(Heard(Ann), ElementsAre("desync"));
    EXPECT_THAT(Heard(Bob), ElementsAre("desync"));
}

TEST_F(SandboxMatch, WhoStillPlaysAMatchThatHasPartedHearsWhatPartedItAgain)
{
    // Each way that a peer's battle parts from the caller's, and the push that tells the caller so. That push may
    // have gone to a connection that had dropped, while the server hung.
    const struct {
        const char* Parting;
        std::function<void()> Part;
        const char* Told;
    } partings[] = {
        {"the peer gives up", [&] { Ask(Ann, "/match/forfeit"); }, "oppQuit"},
        {"the peer gives up and reports",
            [&] {
                Ask(Ann, "/match/forfeit");
                Ask(Ann, "/match/complete", Json::Object({{"result", 0}, {"stars", 0}}));
            },
            "oppQuit"},
        {"the peer searches again", [&] { Ask(Ann, "/match/request", Team); }, "oppQuit"},
        {"the peer's battle ends", [&] { Ask(Ann, "/match/complete", Json::Object({{"result", 1}, {"stars", 2}})); },
            "desync"},
        {"the reports differ, and then the peer gives up",
            [&] {
                Report(Ann, "/match/act", 2, Json::Array({Output(1, 5)}));
                Report(Bob, "/match/act", 3, Json::Array({Output(1, 6)}));
                // Both have just been told of the difference. Ann's copy must go, or the later
                // check that she does not hear what Bob is told would find it. Her giving up
                // afterwards does not turn Bob's desync into an oppQuit.
                Ann.Inbox.clear();
                Bob.Inbox.clear();
                Ask(Ann, "/match/forfeit");
            },
            "desync"},
    };
    // What a game sends while it plays on: a move (a card, or a time-out of the peer's lead), a check on the peer,
    // and the handshake's repeats.
    const std::function<void()> signsOfLife[] = {
        [&] { Report(Bob, "/match/act", 9); },
        [&] { Ask(Bob, "/match/checkConnection"); },
        [&] { Report(Bob, "/match/ready", 9); },
    };

    for (const auto& [parting, part, told] : partings) {
        Ann.Inbox.clear();
        Bob.Inbox.clear();
        Begin();
        // While the battles are one, nothing is said twice.
        for (const auto& signOfLife : signsOfLife)
            signOfLife();
        EXPECT_THAT(Heard(Bob), IsEmpty()) << parting;
        // Bob's moves were relayed to Ann while the battles were one; from here on her inbox shows
        // only what the parting brings.
        Ann.Inbox.clear();

        part();
        // Throws away the push of the parting itself, as if it had been lost. Whatever Bob hears
        // next is a repeat, and each sign of life must bring exactly one.
        Bob.Inbox.clear();
        for (const auto& signOfLife : signsOfLife) {
            signOfLife();
            EXPECT_THAT(Heard(Bob), ElementsAre(told)) << parting;
        }
        EXPECT_THAT(Heard(Ann), testing::Not(testing::Contains(told))) << parting;

        // Once the caller has reported too, the match is over for both.
        Ask(Bob, "/match/complete", Json::Object({{"result", 1}, {"stars", 3}}));
        Bob.Inbox.clear();
        Ask(Bob, "/match/checkConnection");
        EXPECT_THAT(Heard(Bob), IsEmpty()) << parting;
        // A parting may have left Ann searching, and that search must not reach into the next
        // round's pairing.
        Ask(Ann, "/match/cancel");
        Ask(Bob, "/match/cancel");
    }
}

TEST_F(SandboxMatch, ARejoinGetsTheLatestRecordAndANewHandshake)
{
    Begin();
    Report(Bob, "/match/act", 1, Json::Array({Output(1, 5)}));
    Report(Bob, "/match/act", 3, Json::Array({Output(1, 5), Output(1, 5), Output(3, 7)}));
    Ann.Inbox.clear();

    const Json record = Ask(Ann, "/match/reconnect")["result"];
    // The record is Bob's latest report and not a sum of both: three outputs with the equal pair
    // kept, index 3 - 1 = 2, and the abilities of turn 3.
    EXPECT_EQ(record["turns"], Json::Array({Output(1, 5), Output(1, 5), Output(3, 7)}));
    EXPECT_EQ(record["last_turn_index"], 2);
    EXPECT_EQ(record["equipped_abilities"], Json::Array({3}));
    EXPECT_EQ(record["async"], false);

    // After a rejoin both have to be ready again before startGame comes. These handshakes are
    // compared like moves: Ann's list holds two outputs of turn 1 that Bob's lacks, so a desync
    // follows the start although turn 3 agrees.
    Report(Ann, "/match/ready", 3, record["turns"]);
    Report(Bob, "/match/ready", 4, Json::Array({Output(3, 7)}));
    EXPECT_THAT(Heard(Ann), ElementsAre("startGame", "desync"));
    EXPECT_THAT(Heard(Bob), ElementsAre("oppReconnected", "startGame", "desync"));
    // Once the battles have parted, a rejoin still finds the match, but as an asynchronous one.
    EXPECT_EQ(Ask(Ann, "/match/reconnect")["result"]["async"], true);

    MatchId = Ask(Ann, "/match/request/train", Team)["result"]["match_id"].AsString();
    Report(Ann, "/match/ready", 0);
    // A training match offers nothing to rejoin, even after its handshake.
    EXPECT_FALSE(Ask(Ann, "/match/reconnect").Has("result"));
}

TEST_F(SandboxMatch, WhoLeavesBeforeTheStartReleasesThePeerAndCannotWin)
{
    Pair();
    // Bob is ready first and waits for Ann. Her leaving must bring him startGame as well as
    // oppQuit, or he would go on waiting.
    Report(Bob, "/match/ready", 0);
    Ask(Ann, "/match/forfeit");
    EXPECT_THAT(Heard(Bob), ElementsAre("matchFound", "oppQuit", "startGame"));

    const Json win = Json::Object({{"result", 1}, {"stars", 3}});
    // Ann reports a win after giving up and gets nothing for it, while Bob's win pays in full, but
    // only once.
    EXPECT_EQ(Ask(Ann, "/match/complete", win)["result"]["trophy_delta"], 0);
    EXPECT_EQ(Ask(Bob, "/match/complete", win)["result"]["trophy_delta"], 30);
    EXPECT_TRUE(Ask(Bob, "/match/complete", win).Has("error"));
}

TEST_F(SandboxMatch, WhoLeavesARankedMatchWithoutAReportHasLostIt)
{
    const auto stat = [&](const Account& who) { return Ask(who, "/user/stat")["stat"]; };
    const auto matches = [&](const Account& who) {
        int count = 0;
        // Reads the count from the account itself, without a request that could change the match.
        // It is 0 until a first match has been counted.
        Host.Run(who.Id,
            [&](Call& call) { count = call.Me().Section("achievements")["EVER"]["deeds"]["arena_match"].IntOr(0); });
        return count;
    };
    // Two wins build a streak, so that the loss below has something to reset.
    Play(true);
    Play(true);
    ASSERT_EQ(stat(Ann)["pvp_streak"], 2);

    // A game killed on the versus screen comes back to find the match over, and so does one that searches again.
    for (const bool searchesAgain : {false, true}) {
        Ann.Inbox.clear();
        Bob.Inbox.clear();
        Pair();
        Report(Bob, "/match/ready", 0);
        // The count is taken after the pairing, so the one match added to it comes from Ann's
        // leaving.
        const int counted = matches(Ann);
        if (searchesAgain)
            Ask(Ann, "/match/request", Team);
        else
            EXPECT_FALSE(Ask(Ann, "/match/reconnect").Has("result"));
        EXPECT_EQ(matches(Ann), counted + 1) << "searches again: " << searchesAgain;
        EXPECT_EQ(stat(Ann)["pvp_streak"], 0);
        EXPECT_THAT(Heard(Bob), ElementsAre("matchFound", "oppQuit", "startGame"));
        EXPECT_EQ(Ask(Bob, "/match/complete", Json::Object({{"result", 1}, {"stars", 3}}))["result"]["result"], 1);
        // The round in which Ann searches again leaves her waiting for a peer, and the test goes
        // on to pair her anew.
        Ask(Ann, "/match/cancel");
    }

    // An asynchronous one as well; a search given up as it found somebody costs nothing.
    MatchId = Ask(Ann, "/match/request/async", Team)["result"]["match_id"].AsString();
    const int counted = matches(Ann);
    // Coming back closes the unreported match, which adds one to the count.
    Ask(Ann, "/match/reconnect");
    EXPECT_EQ(matches(Ann), counted + 1);
    Ann.Inbox.clear();
    Pair();
    Ask(Ann, "/match/cancel");
    EXPECT_EQ(matches(Ann), counted + 1);
}

TEST_F(SandboxMatch, ReportsOfBattlesThatHavePartedCountTheFirstOneForBoth)
{
    // With 0, Ann's loss stands and Bob's reported loss becomes a win, 1 - 0. With 1, her win
    // stands and his reported win becomes a loss.
    for (const int firstResult : {0, 1}) {
        Begin();
        Report(Ann, "/match/act", 2, Json::Array({Output(1, 5)}));
        Report(Bob, "/match/act", 3, Json::Array({Output(1, 6)}));
        ASSERT_THAT(Heard(Ann), ElementsAre("pvpAction", "desync"));

        // Each fought the AI in the other's place, and both ended alike.
        const Json first = Ask(Ann, "/match/complete", Json::Object({{"result", firstResult}, {"stars", 1}}))["result"];
        const Json second
            = Ask(Bob, "/match/complete", Json::Object({{"result", firstResult}, {"stars", 2}}))["result"];
        EXPECT_EQ(first["result"], firstResult);
        EXPECT_EQ(second["result"], 1 - firstResult);
        // Ann reports before there are any stars of Bob's to show; his answer can already carry
        // hers.
        EXPECT_FALSE(first.Has("opp_stars"));
        EXPECT_EQ(second["opp_stars"], 1);
        EXPECT_EQ(first["trophy_delta"].AsInt() > 0, firstResult == 1);
        EXPECT_EQ(second["trophy_delta"].AsInt() > 0, firstResult == 0);
        EXPECT_EQ(second["drops"].Size(), 1 - firstResult) << "a winner's chest";
    }
}

TEST_F(SandboxMatch, AReportDecidesOnlyForAPeerWhoIsStillInTheMatch)
{
    const Json lost = Json::Object({{"result", 0}, {"stars", 0}});
    for (const bool leavesFirst : {true, false}) {
        Begin();
        Report(Ann, "/match/act", 2, Json::Array({Output(1, 5)}));
        Report(Bob, "/match/act", 3, Json::Array({Output(1, 6)}));
        // Bob's battle ends in a loss, and Ann gives hers up: before his report, or after it decided the match.
        if (leavesFirst)
            Ask(Ann, "/match/forfeit");
        // If Ann is still in the match, Bob's loss makes her the winner, and neither her giving up
        // nor her own report of 0 changes that. If she has left before, his loss does not help her
        // and both end with 0.
        EXPECT_EQ(Ask(Bob, "/match/complete", lost)["result"]["result"], 0);
        if (!leavesFirst)
            Ask(Ann, "/match/forfeit");
        const Json ann = Ask(Ann, "/match/complete", lost)["result"];
        EXPECT_EQ(ann["result"], leavesFirst ? 0 : 1) << "left first: " << leavesFirst;
        EXPECT_EQ(ann["trophy_delta"].AsInt() > 0, !leavesFirst);
        Ann.Inbox.clear();
        Bob.Inbox.clear();
    }
}

TEST_F(SandboxMatch, WinsBringTrophiesLeaguesStarsAndChestsWhileThereIsRoom)
{
    std::vector<int> stars;
    std::vector<bool> chests;
    Json last;
    for (int match = 0; match < 5; ++match) {
        last = Play(true);
        stars.push_back(last["result"]["stars_received"].AsInt());
        chests.push_back(last["result"]["received"].AsBool());
    }
    // The stars add up to 10 and stop there: the fourth win brings the one that is left, the fifth
    // none.
    EXPECT_THAT(stars, ElementsAre(3, 3, 3, 1, 0));
    EXPECT_THAT(chests, ElementsAre(true, true, true, true, false));
    // The fifth win still names its chest, although received is false.
    EXPECT_THAT(last["result"]["drops"][0]["k"].AsString(), testing::MatchesRegex("pvp_chest_[a-z]+_2"));
    EXPECT_EQ(last["stat"]["league"], 2);

    // The limit of 10 ends the loop if the league never falls, and the expectation below then
    // fails.
    for (int match = 0; match < 10 && last["stat"]["league"] == 2; ++match)
        last = Play(false);
    EXPECT_EQ(last["stat"]["league"], 1);
    EXPECT_EQ(Play(false)["result"]["trophy_delta"], 0);
}

TEST_F(SandboxMatch, ANewSeasonMailsTheOldOnesRewardsOnceAndCapsTheTrophies)
{
    const Json season = Ask(Ann, "/user/pvpInfo")["result"]["pvp_info_result"];
    Host.Run(Ann.Id, [](Call& call) { call.Me().Stat().Set("trophies", 2000); });
    const size_t letters = Ask(Ann, "/gifts")["result"].Size();
    // One second past the end read earlier; the next request finds the season over and cuts the
    // 2000 trophies to 700.
    Host.SetNow(season["end_time"].AsDouble() + 1);

    EXPECT_EQ(Ask(Ann, "/user/pvpInfo")["stat"]["trophies"], 700);
    // A second look must not mail the rewards again: exactly one letter is added, and the old
    // count is its index.
    Ask(Ann, "/user/pvpInfo");
    const Json gifts = Ask(Ann, "/gifts")["result"];
    ASSERT_EQ(gifts.Size(), letters + 1);
    EXPECT_EQ(gifts[letters]["payload"], Json::Object({{"season", season["currentSeason"]}, {"user_rank", 1}}));
    EXPECT_TRUE(Ask(Ann, "/gifts/claim", Json::Object({{"gift_uid", gifts[letters]["_uid"]}})).Has("stat"));
}

}  // namespace
}  // namespace sandbox
