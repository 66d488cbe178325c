/*
 * Tests the manager that runs a battle: building the sides, turn order, interruptions, targets,
 * speed, waves, stars and the end. Some battles are only set up and stand still, so that a test
 * can arrange them by hand; others are started and pushed on by killing actors, finishing turns,
 * tapping the screen or waiting for a condition. A listener on the battle's event bus records what
 * the manager relays and must be registered before the events it is to record.
 */
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_factory.h"
#include "battle/actors/actor_specifications.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "fx/actor/actor_animation_control.h"
#include "presentation/camera/super_cam_manager.h"
#include "tests/support/battle_test.h"
#include "tools/drive/object_names.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/cards/ability_button_battle_controller.h"

namespace {

using testing::ElementsAre;

/// Writes down what the bus says.
class Eavesdropper : public base::Object, public IBattleManagerListener {
public:
    void OnBattleManagerEvent(const Ptr<BattleManagerEventArgs>& args) override { Heard.Add(args); }

    int Count(ActorEvents event) const
    {
        return Heard.Count([event](const auto& args) { return args->ActorEvent == event; });
    }

    List<BattleManagerEvents> BattleEvents() const
    {
        return Heard
            .FindAll([](const auto& args) {
                return args->BattleManagerEventCategory == BattleManagerEventCategories::BATTLE;
            })
            .Map([](const auto& args) { return args->BattleManagerEvent; });
    }

    /// As "player0 tinman_chop".
    List<std::string> AbilitiesStarted() const
    {
        return Heard.FindAll([](const auto& args) { return args->ActorEvent == ActorEvents::ABILITY_STARTED; })
            .Map([](const Ptr<BattleManagerEventArgs>& args) {
                // The filter comes first because the cast relies on it: for a started ability the
                // inner arguments are those of an actor event, with its source and ability.
                const auto event = args->Args.As<ActorEventArgs>();
                return fmt::format(
                    "{}{} {}", event->Source->OwnerID, event->Source->PositionIndex, IdOf(event->Ability));
            });
    }

    List<Ptr<BattleManagerEventArgs>> Heard;
};

class BattleManagerTest : public BattleTest {
protected:
    static void Touch(platform::InputEvent::Kind kind, const Ref<ActorController>& actor)
    {
        // The actor's centre is projected through the main camera, so the touch lands on the actor
        // wherever the camera has moved.
        const Vec3 point = SuperCamManager::MainCamera()->Cam()->WorldToScreenPoint(actor->WorldCenter());
        Input::Post({.Type = kind, .Position = Vec2(point)});
        // Frames pass after each touch, so a press and its release are not posted in the same
        // frame.
        RunFrames(2);
    }

    static void TapOn(const Ref<ActorController>& actor)
    {
        Touch(platform::InputEvent::Kind::PointerDown, actor);
        Touch(platform::InputEvent::Kind::PointerUp, actor);
    }

    static bool AwaitWave(int index)
    {
        // The index alone does not tell whether the new wave is being fought yet, so both
        // conditions must hold.
        return RunUntil([index] { return Battle()->CurrentWaveIndex == index && Battle()->IsFighting(); });
    }

    const Lineup::Team trio{"enemy_beetle", "enemy_beetle", "enemy_beetle"};
    Ptr<Eavesdropper> bus = New<Eavesdropper>();
};

TEST_F(BattleManagerTest, TheSlotDecidesWhoIsBuiltFirstMovesFirstAndGetsTheBonus)
{
    // A fixed bonus keeps the difference in mana expected below independent of the game's tables.
    SetConstant(BattleManager::PVP_MANA_BONUS_ID, 3);
    const auto data = Lineup{.Player = {"tinman", "comp_burr"}, .Waves = {{"lion"}}, .Type = FightType::TYPE_PVP_DEBUG}
                          .ToModeData();
    for (const int slot : {0, 1}) {
        data->Slot = slot;
        SetUpBattle(data);
        // Slot 0 puts the player's side first and slot 1 the opponent's. The side that goes first
        // gets game id 0 and the first place in the turn order, and the other gets 3 more mana.
        const Ref<ActorController> first = slot == 0 ? Ally() : Foe();
        const Ref<ActorController> second = slot == 0 ? Foe() : Ally();

        EXPECT_EQ(first->UniqueGameID, 0);
        EXPECT_EQ(Battle()->TurnManagerInstance()->TurnOrder()[0]->Target(), first);
        EXPECT_EQ(Battle()->TurnManagerInstance()->TurnOrder()[1]->Target(), second);
        EXPECT_EQ(second->CurrentMana() - first->CurrentMana(), 3);
        EXPECT_FALSE(Battle()->GetActorDisplay(Foe()));
        EXPECT_TRUE(Battle()->GetActorDisplay(Ally(1)));
    }
}

TEST_F(BattleManagerTest, BothSidesOfEveryFormationHaveTheSameNeighbours)
{
    // The two peers of a match see a team in formations of different sizes, and each must find the same neighbours.
    List<Vec3> shape;
    for (int opponents = 1; opponents <= 3; ++opponents) {
        SetUpBattle({.Waves = {Lineup::Team(trio.begin(), trio.begin() + opponents)}});
        // Places are given in the lead's own space, so the two sides can be compared whichever way
        // each of them faces.
        const auto seenFromLead = [](std::string_view owner, int position) {
            return Battle()->GetObjectStartPosition(owner, 0)->InverseTransformPoint(
                Battle()->GetObjectStartPosition(owner, position)->Position());
        };
        for (int position = 1; position <= BattleManager::MAX_COMPANIONS; ++position) {
            const Vec3 companion = seenFromLead(Owners::Player, position);
            // The round with one opponent records where the companions stand, and all rounds are
            // compared with that record. It must therefore come first.
            if (opponents == 1)
                shape.Add(companion);
            EXPECT_THAT(companion, IsNear(shape[position - 1]));
            EXPECT_LT(glm::length(companion), 4.5f);
            // An opponent is compared only if the wave has one at that position: none in the first
            // round, two in the last.
            if (position < opponents)
                EXPECT_THAT(seenFromLead(Owners::Opponent, position), IsNear(companion));
        }
        // The formations are named after the number of opponents, and the name two levels above
        // the body shows that the right one was used.
        EXPECT_EQ(Foe()->Object()->Parent()->Parent()->Name(), std::to_string(opponents));
    }
}

TEST_F(BattleManagerTest, ASecondDirectorLeavesTheBattleAlone)
{
    SetUpBattle();
    const Ref<BattleManager> first = Battle();
    // A speed other than 1 would betray a second manager that resets the clock before it gives
    // way.
    first->SetBattleTimeScale(2);

    EXPECT_FALSE(Spawn<BattleManager>());
    EXPECT_EQ(Battle(), first);
    EXPECT_EQ(engine::Time::Scale(), 2);
}

TEST_F(BattleManagerTest, TheBusRelaysEveryActorEventOnceUnlessAMatchIsBeingReplayed)
{
    SetUpBattle();
    Battle()->RegisterBattleEventHandler(bus);
    // Registering the same listener again must not lead to double delivery: the single event
    // posted below is heard once.
    Battle()->RegisterBattleEventHandler(bus);

    Ally()->PostEvent(ActorEvents::STAGGERED);
    ASSERT_EQ(bus->Heard.Count(), 1);
    EXPECT_EQ(bus->Heard[0]->BattleManagerEventCategory, BattleManagerEventCategories::ACTOR);
    EXPECT_EQ(bus->Heard[0]->Initiator, Ally());

    // A fill of 0 is not worth a callout, and of the two fills by 2 that follow, one for each
    // side, just one is called out.
    Ally()->FillMana(0);
    EXPECT_EQ(bus->Count(ActorEvents::CALLOUT_INFO), 0);
    Ally()->FillMana(2);
    Foe()->FillMana(2);
    EXPECT_EQ(bus->Count(ActorEvents::CALLOUT_INFO), 1);

    bus->Heard.Clear();
    // While this flag is set nothing is relayed, not even a change of phase. The list is cleared
    // first so that it shows only this.
    BattleManager::LoadingPrevGameData = true;
    Battle()->ChangeBattlePhase(BattlePhases::FIGHT);
    EXPECT_THAT(bus->Heard, testing::IsEmpty());
}

TEST_F(BattleManagerTest, InterruptionsRunInOrderBeforeTheNextTurnUnlessTheirSourceHasDied)
{
    StartBattle({.Player = {"tinman", "comp_burr", "comp_sorrel"}, .Waves = {trio}, .OpponentLevel = 5});
    Battle()->RegisterBattleEventHandler(bus);
    const Ref<AbilityController> sling = Ally(2)->GetAbility("comp_sling");
    // Three interruptions wait in line: one from the first companion and two equal ones from the
    // second. Equal ones are not merged, and the count goes by actor, ability and target together.
    Battle()->AddTurnInterruption(Ally(1), Ally(1)->GetAbility("comp_roll"), Foe());
    Battle()->AddTurnInterruption(Ally(2), sling, Foe(2));
    Battle()->AddTurnInterruption(Ally(2), sling, Foe(2));
    EXPECT_EQ(Battle()->GetInterruptCount(Ally(2), sling, Foe(2)), 2);
    EXPECT_EQ(Battle()->GetInterruptCount(Ally(2), sling, Foe(1)), 0);
    const int turn = Battle()->TurnCount;

    // The first companion dies before the turn ends, so its interruption is skipped. The target
    // then becomes that of the next one in line as soon as the turn is finished.
    Ally(1)->Kill();
    Ally()->FinishTurn();
    EXPECT_EQ(Battle()->GetCurrentlyTargetedActor(), Foe(2));
    RunUntil([&] { return Battle()->TurnCount > turn; });

    List<std::string> started = bus->AbilitiesStarted();
    // The turn that follows may add abilities of its own, so only the first two starts are
    // compared.
    started.resize(2);
    EXPECT_THAT(started, testing::Each("player2 comp_sling"));
    EXPECT_EQ(Battle()->GetInterruptCount(Ally(2), sling, Foe(2)), 0);
}

TEST_F(BattleManagerTest, KnockBacksApplyFromTheFurthestAheadButNeverDuringATurn)
{
    SetUpBattle({.Waves = {trio}});
    const Ptr<TurnManager> turns = Battle()->TurnManagerInstance();
    // The turn order is written by hand, with the two enemies on neighbouring places, 2 and 3, and
    // each due to be knocked back by one.
    turns->Init({Ally()}, 0);
    turns->OverwriteTurnPosition(2, Foe(0));
    turns->OverwriteTurnPosition(3, Foe(1));
    Foe(0)->RibbonMovement = Foe(1)->RibbonMovement = 1;

    // While somebody has the turn, the knock-backs have to wait and the order stays as it is.
    ActorController::SetCurrentTurn(Ally());
    Battle()->StartTurn();
    EXPECT_EQ(turns->GetNextActorTurnIndex(Foe(0)), 2);

    ActorController::SetCurrentTurn({});
    Battle()->StartTurn();
    // The enemy further ahead moves first, from 3 to 4, which frees place 3 for the one behind it.
    // In the other order the first move would run into a place still taken.
    EXPECT_EQ(turns->GetNextActorTurnIndex(Foe(0)), 3);
    EXPECT_EQ(turns->GetNextActorTurnIndex(Foe(1)), 4);
    // The movement is used up when it is applied; otherwise it would push the actor back again at
    // each later turn.
    EXPECT_EQ(Foe(0)->RibbonMovement, 0);
}

TEST_F(BattleManagerTest, FightersKeptWaitingFidgetByTurnsAndOnlyInTheFight)
{
    StartBattle({.Player = {"lion", "comp_burr", "comp_hart"}});
    const auto fidgeting = [] {
        return Battle()->Factory()->ActorPool().Find([](const Ref<ActorController>& actor) {
            return actor->ActorAnimControl && actor->ActorAnimControl->IsPlaying(ActorController::IDLE_TIMOUT_ID);
        });
    };

    List<Ref<ActorController>> fidgeters;
    for (int round = 0; round < 6; ++round) {
        // An assertion rather than an expectation, because the next line uses the actor found here
        // and needs one.
        ASSERT_TRUE(RunUntil([&] { return fidgeting() != nullptr; }, 10));
        fidgeters.Add(fidgeting());
        EXPECT_TRUE(fidgeters.back()->ActorSpec()->HasIdleTimeout);
        if (fidgeters.Count() > 1)
            EXPECT_NE(fidgeters.back(), fidgeters[fidgeters.Count() - 2]);
        // The fidget must end before the next round, or the same one would be found again and
        // counted as a repeat.
        RunUntil([&] { return fidgeting() == nullptr; });
    }

    Battle()->ChangeBattlePhase(BattlePhases::TRANSITION);
    // Twenty seconds are twice the longest wait allowed during the fight, so a fidget that still
    // came would show.
    EXPECT_FALSE(engine::RunUntil([&] { return fidgeting() != nullptr; }, 20));
}

TEST_F(BattleManagerTest, ALockedSpeedHoldsUntilTheBattleIsDecided)
{
    StartBattle();
    // The speed is set before the lock, since the lock holds on to what it finds. Later changes
    // fail both ways: the battle's own setter with 2, and a direct write of 0.5 to the engine's
    // clock, which is back at 3 after the next frames.
    Battle()->SetBattleTimeScale(3);
    Battle()->SetTimeScaleLock(true);

    Battle()->SetBattleTimeScale(2);
    engine::Time::SetScale(0.5f);
    RunFrames();
    EXPECT_EQ(engine::Time::Scale(), 3);

    // The decided battle returns to normal speed although the lock was not released.
    KillAll(Owners::Opponent);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(BattleManagerTest, ATapTargetsAnOpponentWhoStaysTheTargetUntilItDies)
{
    StartBattle({.Waves = {trio}, .PlayerLevel = 10});
    EXPECT_EQ(Battle()->GetCurrentlyTargetedActor(), Foe(0));

    TapOn(Foe(1));
    // A tap on an ally neither takes the target away from the enemy nor makes the ally one: the
    // player's side has no target, which reads as -1.
    TapOn(Ally());
    EXPECT_EQ(Battle()->GetActiveTargetUniqueID(Owners::Opponent), Foe(1)->UniqueGameID);
    EXPECT_EQ(Battle()->GetActiveTargetUniqueID(Owners::Player), -1);

    // While the quit popup is up, a tap on another enemy must not change the target. The popup is
    // closed again so that the battle can go on.
    Battle()->QuitBattle();
    TapOn(Foe(0));
    EXPECT_EQ(Battle()->GetCurrentlyTargetedActor(), Foe(1));
    Windows->CloseAllWindows(UILayer::POPUP);

    Ally()->FinishTurn();
    AwaitPlayersTurn();
    EXPECT_EQ(Battle()->GetCurrentlyTargetedActor(), Foe(1));

    // Starting from 0 makes the one mana earned by the kill plain to read. The target moves to a
    // living enemy in the same step, without a tap.
    Ally()->SetCurrentMana(0);
    Foe(1)->Kill();
    EXPECT_EQ(Battle()->GetCurrentlyTargetedActor(), Foe(0));
    EXPECT_EQ(Ally()->CurrentMana(), 1);
}

TEST_F(BattleManagerTest, APlayedCardIsCountedForTheReports)
{
    StartBattle({.Waves = {trio}});
    const Ref<AbilityController> chop = Ally()->GetAbility("tinman_chop");
    ASSERT_TRUE(Battle()->CanActorActivateAbility(Ally(), chop));
    EXPECT_FALSE(Battle()->CanActorActivateAbility(Foe(), Foe()->GetInnateAbility()));

    Battle()->OnAbilitySelected("tinman_chop");
    // Once a card has been chosen it cannot be played a second time, even before its effect is
    // over.
    EXPECT_FALSE(Battle()->CanActorActivateAbility(Ally(), chop));
    AwaitPlayersTurn();

    // This card is the hero's innate one, so it counts there and not among the others. The count
    // of uses is kept for each ability within the wave.
    EXPECT_EQ(Battle()->battleStats.innate_ability_clicks, 1);
    EXPECT_EQ(Battle()->battleStats.other_ability_clicks, 0);
    EXPECT_EQ(Battle()->battleWaveStats.abilityInfo.At(chop->AbilityBase()).abilityUsed, 1);
}

TEST_F(BattleManagerTest, TheNextWaveComesWhenTheLastBodyHasGone)
{
    // The battle is set up and started in two steps, so that the listener is in place before the
    // start is announced.
    SetUpBattle({.Waves = {{"enemy_magpie"}, {"enemy_wisp", "enemy_beetle"}}, .PlayerLevel = 10});
    Battle()->RegisterBattleEventHandler(bus);
    Battle()->StartBattleIntro();
    AwaitPlayersTurn();
    const Ref<SceneObject> litter = SceneObject::Create();
    // An object on this list goes when the wave changes. A reference to a destroyed object tests
    // as false, which the last line of the test relies on.
    Battle()->RemoveOnWaveTransition.Add(litter);

    KillAll(Owners::Opponent);
    EXPECT_TRUE(Battle()->WaveComplete);
    AwaitWave(1);
    AwaitPlayersTurn();

    using enum BattleManagerEvents;
    EXPECT_THAT(bus->BattleEvents(), ElementsAre(START, FIGHT, NONE, NONE, FIGHT));
    // Two new enemies and the hero: the body of the first wave has left the pool.
    EXPECT_EQ(Battle()->Factory()->ActorPool().Count(), 3);
    EXPECT_EQ(Battle()->GetCurrentlyTargetedActor(), Foe());
    EXPECT_THAT(
        Ally()->Object()->Position(), IsNear(Battle()->GetObjectStartPosition(Owners::Player, 0)->Position(), 0.3f));
    EXPECT_FALSE(litter || Battle()->WaveComplete || Windows->Fading());
}

TEST_F(BattleManagerTest, CompanionsFightOnThroughTheWavesWithoutTheirLead)
{
    StartBattle({.Player = {"tinman", "comp_hart"}, .Waves = {{"enemy_magpie"}, {"enemy_wisp"}}, .PlayerLevel = 20});
    // Here the lead's death does not decide the battle. The companion wins both waves, and the
    // lead is still dead at the end, not revived by the change of wave.
    Ally()->Kill();

    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(Battle()->BattlePhase(), BattlePhases::OUTRO_VICTORY);
    EXPECT_EQ(Battle()->CurrentWaveIndex, 1);
    EXPECT_EQ(Ally()->ActorState(), ActorStates::DEAD);
}

TEST_F(BattleManagerTest, ALastWaveWithoutBodiesEndsTheBattleAndIsNotBuiltAgain)
{
    StartBattle();
    // The only enemy is removed outright, so there is no body left whose end the wave could wait
    // for. The battle must reach its results all the same, and the enemy's place must stay empty.
    Battle()->Factory()->RemoveActor(Foe(), true);
    Battle()->CompleteWave();

    RunUntil([] { return Battle()->BattleState() != BattleStates::RUNNING; });
    EXPECT_EQ(Battle()->BattleState(), BattleStates::RESULTS);
    EXPECT_FALSE(Foe());
}

TEST_F(BattleManagerTest, InAMatchALeadTakesItsCompanionsWithItAndStarsCountTheFallen)
{
    SetUpBattle({.Player = {"tinman", "comp_burr"},
        .Waves = {{"lion", "comp_hart", "comp_morel"}},
        .Type = FightType::TYPE_PVP_DEBUG});
    const int mana = Ally()->CurrentMana();

    Foe(1)->Kill();
    // The argument tells whether the battle counts as won. Even a lost match earns a star for the
    // one fallen opponent, where a lost campaign battle earns none.
    EXPECT_EQ(Battle()->GetStarRating(false), 1);
    EXPECT_EQ(Ally()->CurrentMana(), mana + 1);

    // Only the lead is killed. The last companion dies with it, which ends the wave and brings the
    // fallen to three, one star each.
    Foe()->Kill();
    EXPECT_TRUE(Foe(2)->Dead());
    EXPECT_TRUE(Battle()->WaveComplete);
    EXPECT_EQ(Battle()->GetStarRating(true), 3);
}

TEST_F(BattleManagerTest, ACampaignBattleEarnsAStarEachForWinningSpeedAndHealth)
{
    const auto data = Lineup().ToModeData();
    data->SelectedCampaign = Make<CampaignData>("{chapter: 1, star_turn_req: 6, star_health_req: 0.5}");
    SetUpBattle(data);
    Ally()->MaxHealth = 200;

    // Both limits are inclusive. With at most 6 turns and at least half of 200 health asked for, 6
    // turns and 100 health earn all three stars; a seventh turn or a health of 99 costs one each,
    // and the win alone is worth one.
    const std::tuple<int, int, int> cases[] = {{6, 100, 3}, {7, 100, 2}, {6, 99, 2}, {7, 99, 1}};
    for (const auto& [turns, health, stars] : cases) {
        Ally()->SetTurn(turns);
        Ally()->Health = health;
        EXPECT_EQ(Battle()->GetStarRating(true), stars) << turns << " turns, " << health << " health";
    }
    EXPECT_EQ(Battle()->GetStarRating(false), 0);
}

}  // namespace

TEST_F(BattleManagerTest, ACardHeldOpenWhenAWaveEndsLeavesTheNextWavePlayable)
{
    StartBattle({.Waves = {{"enemy_magpie"}, {"enemy_wisp"}}, .PlayerLevel = 10});
    // The path is looked up at each use, because the button may not be the same object after the
    // change of wave.
    const auto innate
        = [] { return drive::UniquePath(Battle()->BattleHud()->ButtonOf(Ally()->GetInnateAbility())->Object()); };
    // Holding the button opens the card view, and the wave is then ended while the view is still
    // open.
    Hold(innate(), 0.7);
    Wait("7.3.1_CardView");

    KillAll(Owners::Opponent);
    ASSERT_TRUE(AwaitWave(1));
    ASSERT_TRUE(AwaitPlayersTurn());
    EXPECT_FALSE(IsVisible("7.3.1_CardView"));
    // A closed view is not enough: the tap must also reach the button and play the card, which
    // shows that the hand takes input again.
    Tap(innate());
    EXPECT_EQ(Ally()->CurrentAbilityUsed(), Ally()->GetInnateAbility());
}
