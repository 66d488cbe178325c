#include "base/numbers.h"
#include "base/text.h"
#include "platform/storage/folders.h"
#include "sandbox/json_tools.h"
#include "sandbox/server.h"
#include "tests/support/peer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <random>

namespace {

using base::Json;

constexpr double StepSeconds = 0.25;
constexpr double SecondsBetweenLooks = 5;
constexpr int MostLooks = 400;
constexpr size_t CardsInDeck = 6;

/// Raises the player, and gives it a hero with a deck and companions that the dice choose. Returns the hero's id.
std::string Equip(const sandbox::Player& player, const sandbox::GameData& data, std::mt19937& dice)
{
    const int level = 12 + static_cast<int>(dice() % 3);
    Json& hero = player.Heroes().EditItems()[dice() % player.Heroes().Size()];
    player.Stat().Set("level", level);
    hero.Set("level", level);
    hero.Set("unlocked", true);
    hero.Set("talent_level", dice() % 3);

    Json::ItemList cards = data.Rows("abilities");
    std::ranges::shuffle(cards, dice);
    hero.Edit("abilities").EditItems().resize(1);
    hero.Edit("sel_abilities").EditItems().resize(1);
    for (const Json& card : cards) {
        const bool isHeros = hero["gamedata_id"] == base::ToLower(card["cls"].TextOr(""));
        if (isHeros && card["activation"] == "ACTIVE" && hero["abilities"].Size() <= CardsInDeck) {
            hero.Edit("abilities").Add(Json::Object({{"id", card["id"]}, {"level", 8 + dice() % 3}}));
            hero.Edit("sel_abilities").Add(card["id"]);
        }
    }

    Json::ItemList companions = data.Rows("companions");
    std::ranges::shuffle(companions, dice);
    player.Companions() = Json::Array();
    for (const Json& companion : companions)
        player.Companions().Add(Json::Object({{"id", companion["id"]}, {"level", 1 + dice() % 3}}));
    hero.Set("sel_companions", Json::Array({companions[0]["id"], companions[1]["id"]}));
    return hero["gamedata_id"].AsString();
}

/// Two new players in a match that `zanth-sandbox` has made. The seed decides their teams as well as the battle.
class Duel {
public:
    /// Through a socket.io 4.x relay, the players reach the sandbox as they would a 4.x server.
    explicit Duel(int seed, bool throughRelay = false)
        : _sandbox({ChildProcess::OwnProgram("zanth-sandbox"), "--port", "0", "--data-dir", _folder.Path(),
              "--match-seed", std::to_string(seed)})
        , _address(throughRelay ? StartRelay(_sandbox.ReadLine()) : _sandbox.ReadLine())
        , _backDoor({.DataFolder = _folder.Path(), .Port = 0})
        , First(ChildProcess::OwnProgram("zanth-drive"), _address, PeerOptions(throughRelay))
        , Second(getenv("ZANTH_PEER") ? getenv("ZANTH_PEER") : ChildProcess::OwnProgram("zanth-drive"), _address,
              PeerOptions(throughRelay))
    {
        First.Kill();
        Second.Kill();
        std::vector<std::string> heroes;
        _backDoor.Run("", [&](sandbox::Call& call) {
            std::mt19937 dice(static_cast<unsigned>(seed));
            for (const sandbox::Player& player : call.AllPlayers())
                heroes.push_back(Equip(player, call.Data(), dice));
        });

        First.Restart();
        Second.Restart();
        Both("run 8");
        // No two phones are equally fast.
        Second.Do("fps 17");
        First.Do("seek " + heroes.at(0));
        Second.Do("seek " + heroes.at(1));
    }

    void Both(const std::string& command)
    {
        First.Begin(command);
        Second.Begin(command);
        First.End();
        Second.End();
    }

    /// With "run" in place of "fight", nobody plays a card.
    void Pass(double seconds, std::string_view command = "fight")
    {
        for (double passed = 0; passed < seconds; passed += StepSeconds)
            Both(fmt::format("{} {}", command, StepSeconds));
    }

    void FightToTurn(int turn)
    {
        for (int looks = 0; looks < MostLooks && First.Battle()["turn"].IntOr(0) < turn; ++looks)
            Pass(SecondsBetweenLooks);
    }

    /// The peer alone, while the other is gone.
    testing::AssertionResult FightToTheEnd(Peer& peer)
    {
        for (int looks = 0; looks < MostLooks; ++looks) {
            peer.Do(fmt::format("fight {}", SecondsBetweenLooks));
            if (peer.Battle()["state"] == "RESULTS")
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << sandbox::Only(peer.Battle(), {"phase", "turn", "living"});
    }

    testing::AssertionResult FightToTheEnd()
    {
        for (int looks = 0; looks < MostLooks; ++looks) {
            Pass(SecondsBetweenLooks);
            if (First.Battle()["state"] == "RESULTS" && Second.Battle()["state"] == "RESULTS")
                return testing::AssertionSuccess();
        }
        const auto standing = [](Peer& peer) { return sandbox::Only(peer.Battle(), {"phase", "turn", "living"}); };
        return testing::AssertionFailure() << standing(First) << '\n' << standing(Second);
    }

    /// The server hangs for that long, and then goes on where it stood.
    void StallServer(double seconds)
    {
        HangServer();
        Pass(seconds);
        ResumeServer();
    }

    void HangServer()
    {
        // The peers know better than to wait for it.
        Both("patience 0");
        _sandbox.Stop();
    }

    void ResumeServer()
    {
        _sandbox.Continue();
        Both("patience 20");
    }

    /// The sandbox's own document of the match.
    Json Record()
    {
        Json record;
        _backDoor.Run("", [&](sandbox::Call& call) { record = call.Documents().Edit("match", "match_1"); });
        return record;
    }

    /// What the sandbox has counted of each player's arena matches, by nickname: {arena_match, arena_win}.
    Json ArenaDeeds()
    {
        Json deeds = Json::Object();
        _backDoor.Run("", [&](sandbox::Call& call) {
            for (const sandbox::Player& player : call.AllPlayers())
                deeds.Set(player.Nickname(), player.Section("achievements")["EVER"]["deeds"]);
        });
        return deeds;
    }

private:
    static std::vector<std::string> PeerOptions(bool throughRelay)
    {
        return throughRelay ? std::vector<std::string>{"--socket-io", "4"} : std::vector<std::string>{};
    }

    std::string StartRelay(const std::string& sandbox)
    {
        const auto script = platform::Folders::Content().parent_path() / "tests/support/socket_io_4_relay.js";
        return _relay.emplace(std::vector<std::string>{"node", script, ZANTH_NODE_MODULES, sandbox}).ReadLine();
    }

    TempFolder _folder;
    ChildProcess _sandbox;
    std::optional<ChildProcess> _relay;
    std::string _address;
    /// A second server on the same accounts, through which the test reaches them.
    sandbox::Server _backDoor;

public:
    Peer First;
    Peer Second;
};

void ExpectSameOutputs(const Json& first, const Json& second)
{
    const auto [one, other] = std::ranges::mismatch(first.Items(), second.Items());
    const size_t index = static_cast<size_t>(one - first.Items().begin());
    EXPECT_EQ(first[index], second[index]) << "after " << first[index - 1];
}

int MatchCount()
{
    return getenv("ZANTH_MATCHES") ? base::ParseInt(getenv("ZANTH_MATCHES")).value() : 2;
}

/// Both peers computed the same battle, one of them won it, and the server saw it played out between the two.
/// Returns the first peer's battle.
Json ExpectOneBattleBetweenThem(Duel& duel)
{
    const Json first = duel.First.Battle();
    const Json second = duel.Second.Battle();
    ExpectSameOutputs(first["outputs"], second["outputs"]);
    EXPECT_EQ(first["living"], second["living"]);
    EXPECT_THAT(
        (std::array{first["phase"], second["phase"]}), testing::UnorderedElementsAre("OUTRO_VICTORY", "OUTRO_LOSS"));
    const Json record = duel.Record();
    EXPECT_FALSE(record.Has("desynced"));
    EXPECT_TRUE(record["seats"][0].Has("completed") && record["seats"][1].Has("completed"));
    return first;
}

class TwoClients : public testing::TestWithParam<int> {};

TEST_P(TwoClients, FightTheSameBattle)
{
    Duel duel(GetParam());
    duel.Pass(SecondsBetweenLooks);
    const Json firstHands = duel.First.Battle()["hands"];
    duel.FightToTurn(3 + GetParam() % 10);
    // Long enough for a turn to time out.
    duel.Pass(25, "run");
    ASSERT_TRUE(duel.FightToTheEnd());

    const Json first = ExpectOneBattleBetweenThem(duel);
    // Leads who only ever timed out would agree as well.
    EXPECT_EQ(firstHands.Size(), 2);
    for (const Json& hand : firstHands.Items()) {
        const auto isFromHand = [&](const Json& output) { return sandbox::Holds(hand["ability_ids"], output["abil"]); };
        EXPECT_TRUE(std::ranges::any_of(first["outputs"].Items(), isFromHand)) << hand;
    }
    EXPECT_TRUE(duel.First.Quit());
    EXPECT_TRUE(duel.Second.Quit());
}

TEST_P(TwoClients, AMoveMadeAtOnceCountsOnAPeerThatBeginsTheTurnLater)
{
    Duel duel(GetParam());
    duel.Both("think 0");
    // Ready about a second apart, the peers would begin the first turn up to a second apart, either of them first.
    Peer& early = GetParam() % 2 == 0 ? duel.First : duel.Second;
    early.Do(GetParam() % 4 < 2 ? "run 0.95" : "run 1.05");
    ASSERT_TRUE(duel.FightToTheEnd());

    // A lost move would have handed the opponent to the AI on both sides.
    ExpectOneBattleBetweenThem(duel);
    EXPECT_TRUE(duel.First.Quit());
    EXPECT_TRUE(duel.Second.Quit());
}

TEST_P(TwoClients, FightThroughASocketIo4Server)
{
    Duel duel(GetParam(), true);
    ASSERT_TRUE(duel.FightToTheEnd());

    ExpectOneBattleBetweenThem(duel);
    EXPECT_TRUE(duel.First.Quit());
    EXPECT_TRUE(duel.Second.Quit());
}

/// The text of the first object on the peer's screen whose path ends so.
std::string TextOf(Peer& peer, std::string_view pathEnd)
{
    for (const std::string& line : base::Split(peer.Do("tree"), '\n')) {
        const std::vector<std::string> columns = base::Split(line, '\t');
        if (columns.size() == 3 && columns[0].ends_with(pathEnd))
            return columns[2];
    }
    return {};
}

TEST_P(TwoClients, PlayOnAfterOneWasKilledAndHasRejoined)
{
    Duel duel(GetParam());
    duel.FightToTurn(6 + GetParam() % 10);
    const std::string opponent = TextOf(duel.First, "OpponentPanel/Plate/PlayerName");
    EXPECT_EQ(opponent, TextOf(duel.Second, "PlayerPanel/Plate/PlayerName")) << "the plates name the players";
    duel.First.Restart();
    duel.Second.Do("fight 10");

    for (int looks = 0; looks < MostLooks && duel.First.Battle()["state"] != "RUNNING"; ++looks)
        duel.First.Do("run 0.1");
    const Json restored = duel.First.Battle();
    const Json seats = duel.Record()["seats"];
    const Json record = seats[0]["report"];
    EXPECT_EQ(seats[1]["report"]["turns"], record["turns"]);

    EXPECT_EQ(restored["turn"], record["last_turn_count"]);
    Json outputs = restored["outputs"];
    outputs.EditItems().resize(record["turns"].Size());
    ExpectSameOutputs(outputs, record["turns"]);

    // The record is taken as a card is played, and knows nothing of those whom the card then kills.
    const Json& living = restored["living"];
    if (living.Has("0") && living.Has("3"))
        EXPECT_EQ(restored["hands"], record["equipped_abilities"]);
    for (const Json& effect : record["active_properties"].Items()) {
        if (const Json* target = living.Find(effect["trgUid"].AsText()))
            EXPECT_TRUE(sandbox::Holds((*target)["effects"], effect["property_id"])) << effect;
    }

    // The plates are set as the replay ends.
    for (int looks = 0; looks < 40 && TextOf(duel.First, "OpponentPanel/Plate/PlayerName").empty(); ++looks)
        duel.First.Do("run 0.25");
    EXPECT_EQ(TextOf(duel.First, "OpponentPanel/Plate/PlayerName"), opponent) << "the rejoin keeps the name";

    EXPECT_TRUE(duel.FightToTheEnd());
    EXPECT_TRUE(duel.First.Quit());
    EXPECT_TRUE(duel.Second.Quit());
}

TEST_P(TwoClients, ARejoinedMatchThatEndsAgainstTheAIHasOneWinner)
{
    Duel duel(GetParam());
    duel.FightToTurn(9);
    duel.First.Kill();
    for (int looks = 0; looks < MostLooks && duel.Second.Battle()["turn"].IntOr(0) < 22; ++looks)
        duel.Second.Do("fight 1");
    duel.First.Restart();
    ASSERT_TRUE(duel.FightToTheEnd());
    // The battles have parted, so that each peer has fought the AI in the other's place.
    ASSERT_TRUE(duel.Record()["desynced"].BoolOr(false));
    duel.Pass(SecondsBetweenLooks, "run");

    const Json deeds = duel.ArenaDeeds();
    EXPECT_EQ(deeds.Size(), 2);
    int wins = 0;
    for (const auto& [nickname, counted] : deeds.Members()) {
        EXPECT_EQ(counted["arena_match"], 1) << nickname;
        wins += counted["arena_win"].AsInt();
    }
    EXPECT_EQ(wins, 1) << deeds;

    for (Peer* peer : {&duel.First, &duel.Second}) {
        for (const std::string side : {"PlayerWidget", "OpponentWidget"}) {
            const std::string nickname = TextOf(*peer, side + "/PlayerInfo/PlayerUsernameTxt");
            const char* outcome = deeds[nickname]["arena_win"] == 1 ? "Victory!" : "Defeat";
            EXPECT_EQ(TextOf(*peer, side + "/OutcomeTxt"), outcome) << nickname;
        }
    }
    EXPECT_TRUE(duel.First.Quit());
    EXPECT_TRUE(duel.Second.Quit());
}

TEST_P(TwoClients, AGameKilledOnTheVersusScreenHasLostTheMatch)
{
    Duel duel(GetParam());
    for (int looks = 0; looks < MostLooks && !duel.First.Has("TurnCalloutText"); ++looks)
        duel.Pass(StepSeconds, "run");
    ASSERT_TRUE(duel.First.Has("TurnCalloutText")) << "the versus screen";
    const std::string leaver = TextOf(duel.First, "VSPlayer/PlayerInfoWidget/PlayerUsernameTxt");
    duel.First.Kill();
    ASSERT_TRUE(duel.FightToTheEnd(duel.Second));
    duel.First.Restart();
    duel.First.Do("wait ArenaButton 60");

    const Json deeds = duel.ArenaDeeds();
    EXPECT_EQ(deeds[leaver]["arena_match"], 1) << deeds;
    EXPECT_EQ(deeds[leaver]["arena_win"].IntOr(0), 0) << deeds;
    for (const auto& [nickname, counted] : deeds.Members()) {
        if (nickname != leaver)
            EXPECT_EQ(counted["arena_win"], 1) << deeds;
    }
    EXPECT_TRUE(duel.First.Quit());
    EXPECT_TRUE(duel.Second.Quit());
}

TEST_P(TwoClients, AfterTheServerHungTheBattlesThatPartedGoOnAgainstTheAI)
{
    Duel duel(GetParam());
    duel.FightToTurn(4);
    // A card played meanwhile never reaches the other peer, who times that lead out.
    duel.StallServer(40);
    // The server says so to whoever goes on as if the battles were one, though its first word on it may have gone to
    // a connection that had dropped.
    const auto bothAI
        = [&] { return duel.First.Battle()["opponent_ai"] == true && duel.Second.Battle()["opponent_ai"] == true; };
    for (int looks = 0; looks < 8 && !bothAI(); ++looks)
        duel.Pass(SecondsBetweenLooks);
    ASSERT_TRUE(duel.Record()["desynced"].BoolOr(false));
    EXPECT_TRUE(bothAI());

    // Each peer's stand-in for the other plays at an AI's pace: a lead who waits for the peer's move holds the turn
    // for half a minute.
    const int turn = duel.First.Battle()["turn"].AsInt();
    duel.Pass(30);
    const Json after = duel.First.Battle();
    if (after["state"] != "RESULTS")
        EXPECT_GE(after["turn"].AsInt() - turn, 5);
    EXPECT_TRUE(duel.First.Quit());
    EXPECT_TRUE(duel.Second.Quit());
}

TEST_P(TwoClients, AQuitWhileTheServerHungReachesThePeerOnceItIsBack)
{
    Duel duel(GetParam());
    duel.FightToTurn(4);
    duel.HangServer();
    // Nobody plays a card, so that both battles time the same leads out and stay one.
    const auto bothCutOff = [&] { return duel.First.Shows("Connecting") && duel.Second.Shows("Connecting"); };
    for (int looks = 0; looks < MostLooks && !bothCutOff(); ++looks)
        duel.Pass(1, "run");
    ASSERT_TRUE(bothCutOff()) << "the sockets have timed out";
    duel.First.Do("tap PVPSettingsButton");
    duel.First.Do("tap Buttons/First");
    duel.Pass(10, "run");
    duel.ResumeServer();

    // The push that told of the quit went to a connection that had dropped. The peer who stays hears of it soon
    // after the server is back, sooner than any turn would end (in 10 s at the least), and wins as it does when the
    // server never hung.
    double waited = 0;
    for (; waited < 8 && !duel.Second.Shows("Your opponent has given up"); waited += StepSeconds)
        duel.Pass(StepSeconds, "run");
    EXPECT_LT(waited, 8);
    for (int looks = 0; looks < 40 && duel.Second.Battle()["state"] != "RESULTS"; ++looks)
        duel.Pass(1);
    const Json stayer = duel.Second.Battle();
    ASSERT_EQ(stayer["state"], "RESULTS") << sandbox::Only(stayer, {"phase", "turn", "opponent_ai"});
    EXPECT_EQ(stayer["phase"], "OUTRO_VICTORY");
    EXPECT_FALSE(stayer["opponent_ai"].BoolOr(false));

    duel.Pass(SecondsBetweenLooks, "run");
    const Json record = duel.Record();
    EXPECT_FALSE(record.Has("desynced"));
    for (const Json& seat : record["seats"].Items()) {
        EXPECT_TRUE(seat["completed"].BoolOr(false)) << seat["player"]["nickname"];
        EXPECT_NE(seat["left"].BoolOr(false), seat["won"].BoolOr(false)) << seat["player"]["nickname"];
    }
    EXPECT_TRUE(duel.First.Quit());
    EXPECT_TRUE(duel.Second.Quit());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TwoClients, testing::Range(1, MatchCount() + 1), testing::PrintToStringParamName());

}  // namespace
