#include "app/modes/battle_mode.h"
#include "app/setup.h"
#include "base/clock.h"
#include "base/json_binding.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_factory.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/outputs/output_data.h"
#include "battle/rules/outputs/output_manager.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/services/pvp_service.h"
#include "engine/scene/frame.h"
#include "progression/character_manager.h"
#include "sandbox/accounts.h"
#include "sandbox/route.h"
#include "tests/support/battle_test.h"
#include "tests/support/journey_test.h"
#include "tools/drive/duelist.h"
#include "tools/drive/object_names.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/cards/ability_button_battle_controller.h"

namespace {

using base::Json;
using QEL::Client::Service::PVPService;
using testing::ElementsAre;

/// With these seeds, the player or the opponent moves first.
constexpr int PlayerFirst = 1;
constexpr int OpponentFirst = 2;

/// The real game against an opponent who exists only as the requests that the test makes in its name.
class LiveMatch : public JourneyTest, public BattlePlay {
protected:
    static Ptr<PVPService> Service() { return ClientManager::Instance()->PVPService(); }

    void Seek()
    {
        CharacterManager::Instance()->SelectCharacterById("lion");
        const auto launch = [](Ptr<MatchFoundResponse> match, Ptr<ResponseError>) {
            BattleMode::QuickLaunch(BattleMode::CreateModeDataFromMatch(match, match->isTrainer));
        };
        Service()->SendMatchRequest(launch, Team);
    }

    void OpponentSeeks()
    {
        Server().Run("", [this](sandbox::Call& call) {
            _opponentId = sandbox::Accounts::Create(call);
            _token = sandbox::Accounts::IssueToken(call, _opponentId, "access");
        });
        Opponent("/match/request", Json::Array({"tinman", "comp_burr", "comp_tallow"}));
    }

    /// Runs up to the player's first "ready".
    void Load(int seed)
    {
        Server().Data().SetConstant("match_seed", seed);
        StartInHub();
        OpponentSeeks();
        Seek();
        RunUntil([this] { return Sent("/match/ready") > 0; });
    }

    void Begin(int seed)
    {
        Load(seed);
        OpponentIsReady();
        AwaitTurnOf(seed == PlayerFirst ? Ally() : Foe());
    }

    Json Opponent(std::string path, Json body = {})
    {
        if (!body.IsArray())
            body.Set("match_id", Service()->MatchID());
        return Server().Serve(
            {.Path = std::move(path), .Headers = Json::Object({{"qel-token", _token}}), .Body = body});
    }

    void OpponentIsReady() { Opponent("/match/ready", RequestsTo("/match/ready").back().Body); }

    /// As a peer would report it whose battle is the same as this one.
    static Json Move(const std::string& actionID, const Ref<ActorController>& actor, int turnsAhead = 0)
    {
        QEL::Client::Service::PVPAction move;
        move.action_id = actionID;
        move.pos_index = actor->UniqueGameID;
        move.target = Ally(1)->UniqueGameID;
        move.TurnCount = Battle()->TurnCount + turnsAhead;
        move.TurnIndex = Battle()->TurnManagerInstance()->TurnIndex();
        move.Output = OutputManager::GetAllOutputData();
        move.EquippedAbilities = PVPService::GetEquippedAbilitySet();
        return base::ToJson(move);
    }

    void OpponentDisconnects()
    {
        Server().Run(
            _opponentId, [](sandbox::Call& call) { sandbox::Hook::RunAll(sandbox::Moment::Disconnected, call); });
    }

    static void AwaitTurnOf(const Ref<ActorController>& actor)
    {
        RunUntil([actor] { return actor->ActionPhase() == ActionPhases::PLAYER_ACTIONS && !actor->InAction(); });
    }

    /// The seconds until the turn passes on.
    static double TimeTurn()
    {
        const double start = engine::Time::Now();
        RunUntil([turn = Battle()->TurnCount] { return Battle()->TurnCount != turn; });
        return static_cast<double>(engine::Time::Now()) - start;
    }

    static void AwaitResult()
    {
        RunUntil([] { return Battle()->BattleState() == BattleStates::RESULTS; });
    }

    int Sent(std::string_view path) const { return RequestsTo(path).Count(); }
    Json LastBody(std::string_view path) const { return RequestsTo(path).back().Body; }

    void Rejoin()
    {
        Restart();
        SignIn();
        WaitForMode(GameModeType::BattleMode);
    }

    const List<std::string> Team{"lion", "comp_burr", "comp_tallow"};

private:
    std::string _opponentId;
    std::string _token;
};

TEST_F(LiveMatch, PresentsBothPlayersAndWaitsForThePeersMoves)
{
    Server().Data().SetConstant("match_seed", OpponentFirst);
    StartInHub();
    OpponentSeeks();
    Seek();
    RunUntil([] { return IsVisible("TurnCalloutText"); });
    RunFor(0.5);
    Snapshot("versus");
    EXPECT_EQ(TextOf("TurnCalloutText"), "You move second, with 1 extra mana");
    EXPECT_EQ(TextOf("VSOpponent/PlayerInfoWidget/PlayerUsernameTxt"), Service()->OpponentInfo->Nickname);
    EXPECT_EQ(TextOf("VSPlayer/PlayerInfoWidget/GuildNameTxt"), "No guild");
    EXPECT_TRUE(IsVisible("VSPlayer/Team/Companion2"));
    EXPECT_NE(TextOf("VSPlayer/Team/Might"), "");

    RunUntil([this] { return Sent("/match/ready") == 3; });
    EXPECT_EQ(Battle()->TurnCount, 0);
    EXPECT_EQ(
        LastBody("/match/ready")["equipped_abilities"][1]["ability_ids"][0], IdOf(Ally()->EquippedAbilities()[0]));
    OpponentIsReady();
    AwaitTurnOf(Foe());

    // Neither a move of another turn nor one for the player's own lead is carried out.
    Opponent("/match/act", Move("tinman_chop", Foe(), 1));
    Opponent("/match/act", Move("lion_courageousclaw", Ally()));
    RunFor(1);
    EXPECT_FALSE(Foe()->InAction() || Ally()->InAction());

    Opponent("/match/act", Move("tinman_chop", Foe()));
    AwaitTurnOf(Ally());
    EXPECT_LT(Ally(1)->Health, Ally(1)->MaxHealth);
    EXPECT_EQ(Ally()->CurrentMana(), ActorController::MANA_PER_TURN + 1);

    // Nor is one for the turn that has just ended, then or in the opponent's next turn.
    Opponent("/match/act", Move("tinman_chop", Foe(), -1));
    Battle()->OnAbilitySelected(IdOf(Ally()->GetInnateAbility()));
    AwaitTurnOf(Foe());
    const int turn = Battle()->TurnCount;
    RunFor(1);
    EXPECT_FALSE(Foe()->InAction());
    EXPECT_EQ(Battle()->TurnCount, turn);
}

TEST_F(LiveMatch, AMoveForTheFirstTurnWaitsUntilThisBattleHasBegunIt)
{
    Load(OpponentFirst);
    OpponentIsReady();
    // The peer heard "startGame" first and played at once.
    ASSERT_EQ(Battle()->TurnCount, 0);
    Opponent("/match/act", Move("tinman_chop", Foe(), 1));
    AwaitTurnOf(Ally());
    EXPECT_LT(Ally(1)->Health, Ally(1)->MaxHealth);
    EXPECT_EQ(Battle()->TurnCount, 2);
}

TEST_F(LiveMatch, ACardWithoutAnimationStillReachesThePeer)
{
    Begin(PlayerFirst);
    const Ref<AbilityController> card = Ally()->GetInnateAbility();
    card->ActivateMoveAndAnim = false;
    Battle()->SelectNewTarget(Foe(2), false);
    Battle()->OnAbilitySelected(IdOf(card));
    EXPECT_FALSE(Ally()->InAction());

    RunFor(0.2);
    const Json move = LastBody("/match/act");
    EXPECT_EQ(move["action_id"], IdOf(card));
    EXPECT_EQ(move["turn_count"], 1);
    EXPECT_EQ(move["target"], Foe(2)->UniqueGameID.GetValue());
    EXPECT_EQ(LastBody("/match/target")["target"], move["target"]);
}

TEST_F(LiveMatch, StalledTurnsTimeOut)
{
    Begin(PlayerFirst);
    RunFor(11);
    Snapshot("countdown");
    EXPECT_TRUE(IsVisible("TimeoutNumber"));
    EXPECT_NEAR(11 + TimeTurn(), 15.5, 0.8);
    RunFor(0.1);
    EXPECT_EQ(LastBody("/match/act")["action_id"], "timedout");

    // A silent opponent gets its time, the countdown and the 15 seconds of a connection check.
    AwaitTurnOf(Foe());
    EXPECT_NEAR(TimeTurn(), 31.5, 0.8);
    RunFor(0.1);
    EXPECT_EQ(Sent("/match/checkConnection"), 1);
    EXPECT_EQ(LastBody("/match/act")["pos_index"], Foe()->UniqueGameID.GetValue());

    // One who is known to be gone gets only the countdown.
    AwaitTurnOf(Ally());
    OpponentDisconnects();
    AwaitTurnOf(Foe());
    EXPECT_NEAR(TimeTurn(), 5.5, 0.8);
}

TEST_F(LiveMatch, WhileTheOpponentIsSlowTheCornerSaysThatTheGameWaitsForIt)
{
    Begin(PlayerFirst);
    Battle()->OnAbilitySelected(IdOf(Ally()->GetInnateAbility()));
    AwaitTurnOf(Foe());
    // Its time and the countdown are over, and the connection check runs.
    RunFor(17);
    Snapshot("waiting_for_the_opponent");
    EXPECT_EQ(TextOf("OpponentCornerThrobber/Sign/Label"), "Waiting for your opponent");
    EXPECT_FALSE(IsVisible("ConnectionCornerThrobber"));

    // The game's own line goes as well.
    Server().Plan().Stall("*", 60, sandbox::Faults::Always);
    Battle()->SendEmote("hello");
    RunFor(4);
    EXPECT_TRUE(IsVisible("ConnectionCornerThrobber"));
    EXPECT_FALSE(IsVisible("OpponentCornerThrobber"));
}

/// Whoever gives up while the game checks the opponent's connection ends the wait at once: the results come without
/// its sign, which would otherwise stay until the check ran out.
class LiveMatchGivenUp : public LiveMatch, public testing::WithParamInterface<bool> {};

TEST_P(LiveMatchGivenUp, WhileTheOpponentIsCheckedItIsWaitedForNoLonger)
{
    Begin(PlayerFirst);
    Battle()->OnAbilitySelected(IdOf(Ally()->GetInnateAbility()));
    AwaitTurnOf(Foe());
    // Its time and the countdown are over, and the connection check runs.
    RunFor(17);
    ASSERT_TRUE(IsVisible("OpponentCornerThrobber"));

    if (GetParam()) {
        Opponent("/match/forfeit");
        Wait("17.4.1.PVPForfeit");
    } else {
        Tap("PVPSettingsButton");
        Tap("Buttons/First");
    }
    RunFor(1);
    EXPECT_FALSE(IsVisible("OpponentCornerThrobber"));
    AwaitResult();
    EXPECT_FALSE(IsVisible("OpponentCornerThrobber"));
}

INSTANTIATE_TEST_SUITE_P(
    , LiveMatchGivenUp, testing::Bool(), [](const auto& info) { return info.param ? "ByTheOpponent" : "ByThePlayer"; });

TEST_F(LiveMatch, TimeInTheBackgroundCountsTowardsTheTurn)
{
    Begin(PlayerFirst);
    engine::SetPaused(true);
    base::Clock::Advance(13.1);
    engine::SetPaused(false);
    RunFor(0.3);
    EXPECT_EQ(TextOf("TimeoutNumber"), "2");
}

TEST_F(LiveMatch, EmotesGoBothWaysAndAnOpponentWhoLeavesLoses)
{
    Begin(PlayerFirst);
    Battle()->SendEmote("hello");
    Opponent("/match/emote", Json::Object({{"id", "threaten"}}));
    RunFor(0.5);
    EXPECT_TRUE(IsVisible("EnemyEmoteController/TextBubble"));
    EXPECT_EQ(LastBody("/match/emote")["id"], "hello");
    EXPECT_EQ(Foe()->LastEmoteSent, "threaten");

    Opponent("/match/forfeit");
    Wait("17.4.1.PVPForfeit");
    Snapshot("opponent_left");
    AwaitResult();
    EXPECT_EQ(LastBody("/match/complete")["result"], 1);
    EXPECT_EQ(ClientManager::Instance()->UserStat()->Trophies, 30);
}

TEST_F(LiveMatch, AnEmoteThatTheTablesLackIsIgnored)
{
    // A peer on another version of the game, or one that lies, may name any emote.
    Begin(PlayerFirst);
    Opponent("/match/emote", Json::Object({{"id", "threate~"}}));
    RunFor(0.5);
    EXPECT_FALSE(IsVisible("EnemyEmoteController/TextBubble"));
    EXPECT_FALSE(IsVisible("EnemyEmoteController/EmoteBubble"));
    EXPECT_EQ(Foe()->LastEmoteSent, "");
}

TEST_F(LiveMatch, AQuitPushedWhileTheSocketWasDownIsHeardOnceItIsBack)
{
    Begin(PlayerFirst);
    Server().DropSockets(false);
    RunUntil([] { return !ClientManager::Instance()->IsConnected(); });
    Opponent("/match/forfeit");
    const double pushed = engine::Time::Now();
    Server().DropSockets(true);

    // Sooner than the player's own turn ends, by a card or a time-out, and tells the server that it is still there.
    Wait("17.4.1.PVPForfeit");
    EXPECT_LT(engine::Time::Now() - pushed, 5);
    EXPECT_EQ(Sent("/match/act"), 0);
    AwaitResult();
    EXPECT_EQ(LastBody("/match/complete")["result"], 1);
}

TEST_F(LiveMatch, AForfeitIsReportedAsALossEvenWhenItsOwnRequestFails)
{
    Begin(PlayerFirst);
    Server().Plan().FailWith("/match/forfeit", sandbox::Refusal("ID_ERROR_REFUSED", 400, sandbox::Silent).ToJson());
    Tap("PVPSettingsButton");
    Tap("Buttons/First");
    RunUntil([this] { return Sent("/match/complete") > 0; });
    EXPECT_EQ(Sent("/match/forfeit"), 1);
    EXPECT_EQ(LastBody("/match/complete")["result"], 0);
}

TEST_F(LiveMatch, AMoveOfThePeerThatCrossesTheForfeitIsNotPlayed)
{
    Begin(OpponentFirst);
    // The server hears of the forfeit only after it has relayed the peer's move.
    Server().Plan().Stall("/match/forfeit", 2);
    Tap("PVPSettingsButton");
    Tap("Buttons/First");
    RunUntil([] { return Battle()->IsOver(); });
    const int outputs = OutputManager::GetAllOutputData().Count();
    Opponent("/match/act", Move("tinman_chop", Foe()));
    Wait("17.4.2_PostBattle");
    RunFor(5);
    EXPECT_EQ(OutputManager::GetAllOutputData().Count(), outputs) << DescribeBattle();
    EXPECT_EQ(Sent("/match/complete"), 1);
}

TEST_F(LiveMatch, AfterADesyncTheAIPlaysTheOpponent)
{
    Begin(PlayerFirst);
    drive::Duelist::Fight(3);
    AwaitTurnOf(Foe());
    Json move = Move("tinman_chop", Foe());
    move.Edit("output").EditItems()[0].Set("outValue", 99);
    Opponent("/match/act", move);
    RunUntil([] { return Foe()->AIActive(); });

    Opponent("/match/forfeit");
    for (const int turns = Foe()->TurnCount(); Foe()->TurnCount() <= turns;)
        drive::Duelist::Fight(1);
    EXPECT_LT(TimeTurn(), 10);
    EXPECT_FALSE(Battle()->PVPOpponentHasQuit());
}

TEST_F(LiveMatch, TheTurnCountsKeepTheirSixEntriesForAnyTeam)
{
    Load(PlayerFirst);
    EXPECT_EQ(LastBody("/match/ready")["actor_turn_counts"].Size(), 6);
    // As a fourth member of a team from the server would be numbered.
    Foe()->UniqueGameID = 6;
    Service()->SendMatchReady();
    EXPECT_EQ(LastBody("/match/ready")["actor_turn_counts"].Size(), 6);
}

TEST_F(LiveMatch, ASearchFallsBackToARivalUnlessItWasCanceled)
{
    StartInHub();
    Server().Plan().Fail("/match/request", 400);
    Seek();
    Service()->SendMatchRequestCancel({});
    RunFor(41);
    EXPECT_EQ(Sent("/match/request/async"), 0);

    Seek();
    RunFor(39);
    EXPECT_EQ(Sent("/match/request/async"), 0);
    WaitForMode(GameModeType::BattleMode);
    EXPECT_EQ(Battle()->GetFightType(), FightType::TYPE_PVP_ASYNC);
    AwaitTurnOf(Ally());
    Battle()->SendEmote("hello");
    KillAll(Owners::Opponent);
    AwaitResult();
    EXPECT_EQ(Sent("/match/ready"), 1);
    EXPECT_EQ(Sent("/match/emote") + Sent("/match/target"), 0);
    EXPECT_GT(ClientManager::Instance()->UserStat()->Trophies, 0);
}

TEST_F(LiveMatch, ALiveMatchThatOvertakesTheFallbackStillWaitsForItsStart)
{
    Server().Data().SetConstant("match_request_max_timeout_seconds", 1);
    Server().Plan().Stall("/match/request/async", 2);
    StartInHub();
    Seek();
    RunUntil([this] { return Sent("/match/request/async") > 0; });
    OpponentSeeks();
    WaitForMode(GameModeType::BattleMode);
    EXPECT_EQ(Battle()->GetFightType(), FightType::TYPE_PVP);
    EXPECT_FALSE(Service()->IsReady());

    RunUntil([] { return Battle()->TurnCount > 0; });
    RunFor(0.1);
    EXPECT_EQ(Sent("/match/ready"), 21) << "without a start, the match begins after 20 reminders";
}

TEST_F(LiveMatch, ARejoinRestoresHealthManaHandsAndEffects)
{
    const auto state = [] {
        Json actors = base::ToJson(PVPService::GetEquippedAbilitySet());
        for (const auto& actor : Battle()->Factory()->GetLivingActors()) {
            actors.Add(Json::Array({actor->Health.GetValue(), actor->CurrentMana(),
                Json::ArrayOf(actor->PropertiesControl()->GetActiveIDs())}));
        }
        return actors;
    };
    Begin(PlayerFirst);
    Use(Ally(), "lion_oilskin", Foe());
    AwaitTurnOf(Foe());
    Opponent("/match/act", Move("tinman_chop", Foe()));
    AwaitTurnOf(Ally());
    const Json before = state();
    Ally()->TurnTimedOut();
    RunFor(0.1);

    Rejoin();
    RunFor(1);
    Snapshot("rejoined");
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(Service()->IsReady());

    const int turn = Battle()->TurnCount;
    RunUntil([this] { return Sent("/match/ready") > 0; });
    OpponentIsReady();
    RunUntil([turn] { return Battle()->TurnCount > turn; });
    EXPECT_FALSE(Foe()->AIActive());
}

TEST_F(LiveMatch, ARejoinThatFindsTheLeadDeadIsALoss)
{
    Begin(OpponentFirst);
    Json move = Move("tinman_chop", Foe());
    Opponent("/match/act", move);
    AwaitTurnOf(Ally());
    move = Move("stunned", Foe());
    for (Json& output : move.Edit("output").EditItems()) {
        if (output["abil"] == "tinman_chop") {
            output.Set("tarUid", Ally()->UniqueGameID.GetValue());
            output.Set("outValue", -9999);
        }
    }
    Opponent("/match/act", move);

    Rejoin();
    AwaitResult();
    EXPECT_EQ(LastBody("/match/complete")["result"], 0);
}

/// A move of the peer for a turn that is over here: the player's lead played a card in the first turn, and this game
/// timed the opponent's lead out in the second.
struct LateMove {
    const char* Name;
    const char* Action;
    bool ByPlayersLead;
    /// Whether it shows that the battles have parted, though the server has not said so: its word may be lost on a
    /// connection that comes back.
    bool Parts;
};

class LateMoves : public LiveMatch, public testing::WithParamInterface<LateMove> {};

TEST_P(LateMoves, HandTheOpponentToTheAIWhenTheTurnWentOtherwiseHere)
{
    Begin(PlayerFirst);
    const Ref<AbilityController> card = Ally()->GetInnateAbility();
    Battle()->OnAbilitySelected(IdOf(card));
    AwaitTurnOf(Foe());
    const int timedOut = Battle()->TurnCount;
    TimeTurn();
    AwaitTurnOf(Ally());

    const bool byPlayer = GetParam().ByPlayersLead;
    Opponent("/match/act",
        Move(GetParam().Action, byPlayer ? Ally() : Foe(), (byPlayer ? timedOut - 1 : timedOut) - Battle()->TurnCount));
    RunFor(0.5);
    EXPECT_EQ(Foe()->AIActive(), GetParam().Parts);

    // In the opponent's next turn the AI plays at once, or the game waits for the peer.
    Battle()->OnAbilitySelected(IdOf(card));
    AwaitTurnOf(Foe());
    EXPECT_EQ(TimeTurn() < 10, GetParam().Parts);
}

INSTANTIATE_TEST_SUITE_P(LiveMatch, LateMoves,
    testing::Values(LateMove{"ItsOwnTimeOut", "timedout", false, false},
        LateMove{"ACardOfItsOwn", "tinman_chop", false, true},
        LateMove{"TheTimeOutOfThePlayersLead", "timedout", true, true}),
    [](const testing::TestParamInfo<LateMove>& info) { return std::string(info.param.Name); });

/// A moment of a match's first turns at which the player quits. Each is reached with "Leave the battle?" open, as
/// the battle goes on behind it, but for the player's own move, which the alert would cover.
struct QuitMoment {
    const char* Name;
    std::function<void()> Reach;
    std::function<bool()> Holds;
};

void OpenLeave()
{
    JourneyTest::Tap("PVPSettingsButton");
    JourneyTest::WaitUntilTappable("Buttons/First");
}

bool Chooses(const Ref<ActorController>& actor)
{
    return actor->ActionPhase() == ActionPhases::PLAYER_ACTIONS && !actor->InAction();
}

void AwaitChoice(const Ref<ActorController>& actor)
{
    EngineTest::RunUntil([actor] { return Chooses(actor); });
}

void PlayACard()
{
    Ref<AbilityButtonBattleController> card;
    EngineTest::RunUntil([&card] {
        card = BattlePlay::Battle()->BattleHud()->GetComponentsInChildren<AbilityButtonBattleController>().Find(
            [](const auto& button) { return button->CanClick(); });
        return card != nullptr;
    });
    ASSERT_TRUE(card);
    drive::Driver::Tap(drive::UniquePath(card->Object()));
    EngineTest::RunUntil([] { return BattlePlay::Ally()->InAction(); });
}

/// Against a rival whom the AI plays, who goes on choosing and playing cards for as long as the battle lets it.
class QuitMatch : public LiveMatch, public testing::WithParamInterface<QuitMoment> {};

TEST_P(QuitMatch, StopsTheBattleWhereItStandsAndReportsOneLoss)
{
    Server().Data().SetConstant("match_request_max_timeout_seconds", 1);
    StartInHub();
    Seek();
    WaitForMode(GameModeType::BattleMode);
    ASSERT_EQ(Battle()->GetFightType(), FightType::TYPE_PVP_ASYNC);
    RunUntil([] { return Battle()->IsFighting(); });
    GetParam().Reach();
    ASSERT_TRUE(GetParam().Holds()) << DescribeBattle();
    const auto someoneActs = [] {
        return Battle()->Factory()->GetLivingActors().Any([](const auto& actor) { return actor->InAction(); });
    };
    const auto outputCount = [] { return OutputManager::GetAllOutputData().Count(); };
    const bool moving = someoneActs();
    const int turn = Battle()->TurnCount;
    int outputs = outputCount();
    Driver::Tap("Buttons/First");

    Wait("17.4.2_PostBattle");
    WaitUntilTappable("ContinueButton");
    // A move under way lands its hits.
    if (moving) {
        RunUntil([&] { return !someoneActs(); });
        outputs = outputCount();
    }
    // Long enough for a battle that went on to end.
    RunFor(240);
    EXPECT_EQ(Battle()->TurnCount, turn) << DescribeBattle();
    EXPECT_EQ(OutputManager::GetAllOutputData().Count(), outputs) << "Nobody has started a move since the quit.";
    EXPECT_EQ(Battle()->BattleState(), BattleStates::RESULTS);
    EXPECT_TRUE(IsTappable("ContinueButton")) << TreeText();
    EXPECT_EQ(Sent("/match/forfeit"), 1);
    ASSERT_EQ(Sent("/match/complete"), 1);
    EXPECT_EQ(LastBody("/match/complete")["result"], 0);

    Tap("ContinueButton");
    WaitForMode(GameModeType::PVPMode);
}

INSTANTIATE_TEST_SUITE_P(LiveMatch, QuitMatch,
    testing::Values(QuitMoment{"InTheOwnTurn",
                        [] {
                            OpenLeave();
                            AwaitChoice(BattlePlay::Ally());
                        },
                        [] { return Chooses(BattlePlay::Ally()); }},
        QuitMoment{"WhileTheOpponentChooses",
            [] {
                OpenLeave();
                AwaitChoice(BattlePlay::Foe());
            },
            [] { return Chooses(BattlePlay::Foe()); }},
        QuitMoment{"InTheOpponentsMove",
            [] {
                OpenLeave();
                EngineTest::RunUntil([] { return BattlePlay::Foe()->InAction(); });
            },
            [] { return BattlePlay::Foe()->InAction(); }},
        QuitMoment{"InTheOwnMove",
            [] {
                AwaitChoice(BattlePlay::Ally());
                PlayACard();
                OpenLeave();
            },
            [] { return BattlePlay::Ally()->InAction(); }}),
    [](const testing::TestParamInfo<QuitMoment>& info) { return std::string(info.param.Name); });

}  // namespace
