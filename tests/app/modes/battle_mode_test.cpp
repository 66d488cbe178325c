/*
 * Tests BattleMode at three levels: the cutting of enemies into waves, the data made from a match
 * that is rejoined, and whole campaign battles against the sandbox server. In the battles KillAll
 * mostly decides the outcome, and the posts to the server tell how it was counted. A fall of the
 * player's side is posted with no stars before the revive is offered, and a victory after the
 * revive is posted again.
 */
#include "app/modes/battle_mode.h"
#include "app/modes/campaign_mode_config.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_factory.h"
#include "client/client_manager.h"
#include "progression/campaign_manager.h"
#include "tests/support/campaign_battle_test.h"
#include "ui/battle/popups/revive_popup_controller.h"

namespace {

using testing::ElementsAre;

TEST(BattleWaves, AreCutInThreesBeforeEmptyEntriesAreDropped)
{
    const auto sizes = [](const BattleMode::Characters& enemies) {
        return BattleMode::ConstructWaves(enemies).Map([](const BattleWave& wave) { return wave.Enemies.Count(); });
    };
    const Ptr<Character> one = New<Character>();

    EXPECT_THAT(sizes(BattleMode::Characters(7, one)), ElementsAre(3, 3, 1));
    // Cutting comes first: the four entries make [one, null, null] and [one], so two waves of one.
    // Dropping the nulls first would give a single wave of two. In the next case the first group
    // holds nulls alone and vanishes.
    EXPECT_THAT(sizes({one, nullptr, nullptr, one}), ElementsAre(1, 1));
    EXPECT_THAT(sizes({nullptr, nullptr, nullptr, one}), ElementsAre(1));
}

using BattleModeDataTest = GamedataTest;

TEST_F(BattleModeDataTest, ARejoinedMatchIsSeenFromThePlayersSide)
{
    const Ptr<Character> hero = New<Character>();
    const auto replay = New<MatchReconnectMessage>();
    replay->Players
        = {New<PlayerInfo>(PlayerInfo{.slot = 1, .Nickname = "Rival", .characters = {hero, hero}}), nullptr};
    // The only player listed is the rival and the other entry is null, so there is no own side to
    // build from.
    EXPECT_FALSE(BattleMode::CreateModeDataFromServerReplay(replay));

    replay->Players.Add(New<PlayerInfo>(PlayerInfo{.Nickname = "Tester", .characters = {hero, nullptr, hero}}));
    const auto data = BattleMode::CreateModeDataFromServerReplay(replay);
    // Slot and Name are the opponent's. Of the player's own three entries two are real, and as one
    // of them leads, one companion is left.
    EXPECT_EQ(std::pair(data->Slot, data->Name), std::pair(1, std::string("Rival")));
    EXPECT_EQ(data->Companions.Count(), 1);
    EXPECT_EQ(data->GetAllEnemies().Count(), 2);
    EXPECT_TRUE(data->ShouldApplyPrevGameState);
    ASSERT_TRUE(data->PvpInfo) << "the plates and the results name the players as before";
    EXPECT_EQ(data->PvpInfo->OldOpponentInfo->Nickname, "Rival");
}

class CampaignBattle : public CampaignBattleTest {
protected:
    void SetUp() override
    {
        StartInHub();
        EnterBattle();
    }

    // Reads the latest post, so it needs at least one; a battle that was posted twice answers with
    // the second.
    int StarsPosted() const { return RequestsTo("/campaign/complete").back().Body["campaign"]["value"].AsInt(); }
};

TEST_F(CampaignBattle, AVictoryIsPostedAndCanBeFoughtAgain)
{
    KillAll(Owners::Opponent);
    AwaitResults();
    EXPECT_EQ(StarsPosted(), 3);

    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    Battle()->OnConfirmReplay();
    // The second confirmation must not start another battle: the two starts counted below are the
    // first battle and one replay.
    Battle()->OnConfirmReplay();
    RunUntil([] { return Battle()->BattleState() == BattleStates::LOADING; });
    AwaitPlayersTurn();
    EXPECT_EQ(RequestsTo("/campaign/start").Count(), 2);
    EXPECT_EQ(Battle()->Factory()->GetLivingActors().Count(), 4);

    Battle()->OnConfirmQuit();
    const auto map = LeaveForTheMap();
    EXPECT_EQ(map->ChapterToLoad, 1);
    EXPECT_EQ(map->CompletedCampaign->ID, "node_1_1");
}

TEST_F(CampaignBattle, TheReviveIsOfferedOnce)
{
    OnServer([](sandbox::Call& call) { call.Me().Grant("revive_potion", 1); });
    KillAll(Owners::Player);
    RunUntil(IsOpen<UI::RevivePopupController>);
    EXPECT_EQ(StarsPosted(), 0);

    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    const int turns = Battle()->TurnCount;
    CampaignManager::Instance()->ReviveBattle([](auto) { Battle()->RevivePlayer(); });
    AwaitPlayersTurn();
    EXPECT_EQ(Battle()->TurnCount, turns + 1);
    EXPECT_EQ(Ally()->Health, Ally()->MaxHealth);
    // The revive costs stars: an undisturbed victory is posted with three, while the rating after
    // a revive is one.
    EXPECT_EQ(Battle()->GetStarRating(true), 1);

    KillAll(Owners::Player);
    AwaitResults();
    EXPECT_FALSE(IsOpen<UI::RevivePopupController>());
    Battle()->OnConfirmQuit();
    EXPECT_FALSE(LeaveForTheMap()->CompletedCampaign);
}

// As when a blow that fells the last foe is answered by one that fells the lead: the revive brings the lead back to an
// empty field, and the battle is won there instead of waiting for a foe that will never come.
TEST_F(CampaignBattle, ALeadWhoFellWithTheLastFoeIsRevivedToTheVictory)
{
    OnServer([](sandbox::Call& call) { call.Me().Grant("revive_potion", 1); });
    KillAll(Owners::Opponent);
    KillAll(Owners::Player);
    ASSERT_TRUE(RunUntil(IsOpen<UI::RevivePopupController>));
    EXPECT_EQ(StarsPosted(), 0);

    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    CampaignManager::Instance()->ReviveBattle([](auto) { Battle()->RevivePlayer(); });
    ASSERT_TRUE(RunUntil([] { return Battle()->BattleState() == BattleStates::RUNNING; }));
    AwaitResults();
    EXPECT_EQ(Battle()->BattlePhase(), BattlePhases::OUTRO_VICTORY);
    EXPECT_GT(StarsPosted(), 0);
    EXPECT_FALSE(IsOpen<UI::RevivePopupController>());
    Battle()->OnConfirmQuit();
    EXPECT_TRUE(LeaveForTheMap()->CompletedCampaign);
}

TEST_F(CampaignBattle, ThePlayerCanQuitInTheMiddleOfAMove)
{
    Battle()->QuitBattle();
    RunFor(0.5);
    // At half speed the ability is still running when the tap comes, so the quit falls in the
    // middle of it.
    Battle()->SetBattleTimeScale(0.5f);
    Battle()->OnAbilitySelected(Ally()->GetInnateAbility()->AbilityBase()->Id);
    Tap("First");
    ASSERT_TRUE(Ally()->InAction());

    LeaveForTheMap();
    // The extra seconds let anything left over from the broken-off move show itself; the halved
    // time scale must be back at 1 and no result posted.
    RunFor(5);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_THAT(RequestsTo("/campaign/complete"), testing::IsEmpty());
}

}  // namespace
