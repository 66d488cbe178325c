/*
 * Plays campaign battles by taps, through victory, defeat, revival, retry and the ways out, and
 * reads the results from the screen, the client's models and the requests sent. StartWith grants
 * goods on the server, fetches them and enters the battle, and the tests go on from there. Defeats
 * come from leaving the hero one point of health and letting the foes strike, after which the
 * revival window leads either back into the fight or, by giving up, to the results. ReviveFails
 * runs that revival against several failures of the server.
 */
#include "battle/actors/ability_row.h"
#include "client/client.h"
#include "client/client_manager.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/model/heroes/character.h"
#include "engine/ui/widgets/slider.h"
#include "platform/storage/preferences.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/render/player_gfx_level.h"
#include "progression/inventory_manager.h"
#include "tests/support/campaign_battle_test.h"
#include "tools/drive/object_names.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/cards/ability_button_battle_controller.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace {

using testing::HasSubstr;

class BattleJourney : public CampaignBattleTest {
protected:
    // Gifts go to the server's account before the battle, and the fetch brings them to the client,
    // whose revival window depends on the potions and emeralds it knows of. The key "hc" adds
    // emeralds and "xp" adds experience. Several starts in one test add up on the same account.
    void StartWith(const OrderedMap<std::string, int>& gifts = {})
    {
        StartInHub();
        OnServer([&gifts](sandbox::Call& call) {
            for (const auto& [key, quantity] : gifts)
                call.Me().Grant(key, quantity);
        });
        InventoryManager::Instance()->GetInventory({});
        EnterBattle();
        RunFor(0.5);
    }

    // Looks the button up from the card at each call and takes its unique path, so a tap meets
    // this card and not another button of the same name.
    static std::string NameOf(const Ref<AbilityController>& card)
    {
        return drive::UniquePath(Battle()->BattleHud()->ButtonOf(card)->Object());
    }

    // Sorts the cards that can be played now by mana cost and takes the last. At least one must be
    // ready, so it is called on the player's turn with mana to spend.
    static Ref<AbilityController> DearestPlayableCard()
    {
        auto cards = Ally()->EquippedAbilities().FindAll(
            [](const auto& card) { return Battle()->BattleHud()->IsAbilityReady(card); });
        cards.SortBy([](const auto& card) { return static_cast<int>(RowOf(card)->ManaCost); });
        return cards.back();
    }

    // Makes sure that the tap used this very card, then waits until the turn comes back. The foes
    // have struck by then, and the caller can look at the damage.
    static void Play(const Ref<AbilityController>& card)
    {
        Tap(NameOf(card));
        EXPECT_EQ(Ally()->CurrentAbilityUsed(), card);
        AwaitPlayersTurn();
        RunFor(0.5);
    }

    /// The next blow is the hero's last.
    static void FightOnAtDeathsDoor()
    {
        Ally()->DebugSetHealth(1);
        // The hero's own blow uses up the turn, so that the foes come to strike. Dying is accepted
        // as well as dead, because the fall takes time.
        Tap(NameOf(Ally()->GetInnateAbility()));
        RunUntil([] { return Ally()->Dead() || Ally()->Dying(); });
    }

    static int Potions() { return InventoryManager::Instance()->GetQuantity("revive_potion"); }
};

TEST_F(BattleJourney, IsWonByTapsAlone)
{
    StartWith();

    // The third foe is chosen by a tap, and the first has to stay unhurt. Were the tap ignored and
    // the blow dealt to another foe, one of the two health checks would fail.
    const Ref<ActorController> chosen = Foe(2);
    Tap("chr_bramblekin");
    RunFrames(2);
    EXPECT_TRUE(chosen->Targeted());
    Play(Ally()->GetInnateAbility());
    EXPECT_LT(chosen->Health, chosen->MaxHealth);
    EXPECT_EQ(Foe(0)->Health, Foe(0)->MaxHealth);
    Snapshot("battle");

    const Ref<AbilityController> card = DearestPlayableCard();
    // Kept to show that holding a card opens its view without playing it: the mana is the same
    // after the view is closed.
    const int mana = Ally()->CurrentMana();
    Hold(NameOf(card), 0.7);
    Wait("7.3.1_CardView");
    RunFor(0.5);
    Snapshot("battle_card");
    EXPECT_THAT(TreeText(), HasSubstr(RowOf(card)->GetLocalizedName()));
    Back();
    WaitUntilGone("7.3.1_CardView");
    EXPECT_EQ(Ally()->CurrentMana(), mana);
    Play(card);
    // A played card leaves the hand, so it has no button any more.
    EXPECT_FALSE(Battle()->BattleHud()->ButtonOf(card));

    Tap("SpeedButton");
    EXPECT_EQ(engine::Time::Scale(), 2);
    Tap("AutoPlayButton");
    EXPECT_EQ(TextOf("AutoPlayButton"), "Stop auto");
    AwaitResults();
    WaitUntilTappable("ContinueButton");
    RunFrames(2);
    EXPECT_EQ(TextOf("PlayerBar"), "20/50");
    EXPECT_TRUE(IsVisible("ItemCellWidget(Clone)"));

    Tap("ContinueButton");
    // After a victory the map is told which node was completed. After a defeat it is told which
    // node to open, as the tests below check.
    EXPECT_EQ(LeaveForTheMap()->CompletedCampaign->ID, "node_1_1");
}

TEST_F(BattleJourney, IsLostRevivedAndFoughtOn)
{
    // Twenty emeralds pay for one potion at 15.
    StartWith({{"hc", 20}});
    const int emeralds = CurrentPlayer::Stat()->TotalPremiumCurrency();
    FightOnAtDeathsDoor();

    WaitUntilTappable("BuySingleButton");
    RunFor(0.5);
    Snapshot("battle_buy_potion");
    Tap("BuySingleButton");
    WaitUntilTappable("ReviveButton");
    Snapshot("battle_revive");
    EXPECT_EQ(TextOf("PotionQtyText"), "x1");
    EXPECT_EQ(CurrentPlayer::Stat()->TotalPremiumCurrency(), emeralds - 15);

    Tap("ReviveButton");
    RunUntil([] { return !Ally()->Dead() && !Ally()->Dying(); });
    AwaitPlayersTurn();
    RunFor(1);
    // The potion bought a moment ago is used up by the revival, and the hero stands with full
    // health.
    EXPECT_EQ(Potions(), 0);
    EXPECT_EQ(TextOf("PlayerHealthBar"), fmt::format("{0}/{0}", Ally()->MaxHealth));
    Play(DearestPlayableCard());

    Tap("AutoPlayButton");
    AwaitResults();
    EXPECT_TRUE(Battle()->AreAllDead(Owners::Opponent));
}

/// A revival that the server fails in a way that leaves the player in the battle (one that ends the session leads back
/// to the title), with the potion bought in the window or owned already.
struct RevivalFailure {
    // The server's answer in YAML. It has to begin with "{statusCode: ", as the test's name takes
    // the three digits from the 13th character on.
    const char* Failure;
    // True starts with 20 emeralds and buys a potion for 15 in the window; false starts with one
    // potion and no emeralds granted.
    bool Buys;
};

class ReviveFails : public BattleJourney, public testing::WithParamInterface<RevivalFailure> {};

TEST_P(ReviveFails, AndLeavesThePotionToUseAgain)
{
    const RevivalFailure& check = GetParam();
    StartWith(
        check.Buys ? OrderedMap<std::string, int>{{"hc", 20}} : OrderedMap<std::string, int>{{"revive_potion", 1}});
    const int emeralds = CurrentPlayer::Stat()->TotalPremiumCurrency();
    FightOnAtDeathsDoor();
    if (check.Buys) {
        WaitUntilTappable("BuySingleButton");
        Tap("BuySingleButton");
    }
    WaitUntilTappable("ReviveButton");
    // Set after the purchase, so that it meets the revival alone, and for each attempt, so that a
    // repeated request fails as well.
    Server().Plan().FailWith("/campaign/revive", base::Json::ParseYaml(check.Failure, "test"), sandbox::Faults::Always);
    Tap("ReviveButton");
    // Both conditions are needed: before the request has been sent none is active either, and the
    // wait would end too soon.
    ASSERT_TRUE(RunUntil([this] {
        return !RequestsTo("/campaign/revive").IsEmpty()
            && !ClientManager::Instance()->Client()->IsRequestActive("/campaign/revive");
    }));
    // Lifted before the second try, which has to succeed with the same potion.
    Server().Plan().Clear();
    RunFor(1);
    // The failures marked silent may bring no dialogue, so one is answered where it shows and not
    // insisted on.
    if (IsVisible("GenericPopupDialogue")) {
        Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
        WaitUntilGone("GenericPopupDialogue");
    }

    // The window shows the potion that is still the player's, not the offers to buy another.
    WaitUntilTappable("ReviveButton");
    RunFor(0.5);
    Snapshot("battle_revive_again");
    EXPECT_EQ(TextOf("PotionQtyText"), "x1");
    EXPECT_FALSE(IsVisible("BuySingleButton"));
    EXPECT_EQ(Potions(), 1);
    Tap("ReviveButton");
    ASSERT_TRUE(RunUntil([] { return !Ally()->Dead() && !Ally()->Dying(); }));
    EXPECT_EQ(Potions(), 0);
    // The second revival is free of a second purchase: 15 emeralds are gone if the potion was
    // bought, and none if it was owned.
    EXPECT_EQ(CurrentPlayer::Stat()->TotalPremiumCurrency(), emeralds - (check.Buys ? 15 : 0));
}

INSTANTIATE_TEST_SUITE_P(, ReviveFails,
    testing::Values(RevivalFailure{"{statusCode: 500, message: ID_ERROR_SERVER_UNAVAIL}", true},
        RevivalFailure{"{statusCode: 503, silent: true}", true},
        RevivalFailure{"{statusCode: 500, message: ID_ERROR_SERVER_UNAVAIL}", false},
        RevivalFailure{"{statusCode: 403, message: ID_ERROR_REFUSED}", false},
        RevivalFailure{"{statusCode: 460, silent: true}", false}),
    [](const auto& info) {
        const RevivalFailure& failure = info.param;
        const std::string text = failure.Failure;
        // Builds names such as Bought503Silent or Owned403. They must differ from each other, so a
        // new failure with the same code, purchase and silence as another needs something more in
        // its name.
        return fmt::format("{}{}{}", failure.Buys ? "Bought" : "Owned", text.substr(13, 3),
            text.find("silent") != std::string::npos ? "Silent" : "");
    });

TEST_F(BattleJourney, AHeroWithoutTheEmeraldsForAPotionIsOfferedThemAndRevives)
{
    StartWith();
    // With 15 or more the button would buy the potion outright, and the offer of emeralds would
    // not come.
    ASSERT_LT(CurrentPlayer::Stat()->TotalPremiumCurrency(), 15);
    FightOnAtDeathsDoor();

    WaitUntilTappable("BuySingleButton");
    Tap("BuySingleButton");
    Wait("9.5.2.2_ItemInfo");
    RunFor(0.5);
    Snapshot("battle_revive_emeralds");
    EXPECT_EQ(Potions(), 0);
    Tap("BuyButton");
    Tap("First");
    WaitUntilGone("9.5.2.2_ItemInfo");
    // No second tap on BuySingleButton is made: once the emeralds are there, the potion follows
    // and the window turns to the revival.
    WaitUntilTappable("ReviveButton");
    EXPECT_EQ(TextOf("PotionQtyText"), "x1");

    Tap("ReviveButton");
    RunUntil([] { return !Ally()->Dead() && !Ally()->Dying(); });
    EXPECT_EQ(Potions(), 0);
}

TEST_F(BattleJourney, ADefeatOffersARetryAndTheWayBackToItsNode)
{
    // With potions in hand the window offers the revival, and giving up must spend none of them,
    // so both are still there after the retry.
    StartWith({{"revive_potion", 2}});
    FightOnAtDeathsDoor();
    Tap("GiveUpButton");
    WaitUntilTappable("ReplayButton");
    RunFor(0.5);
    Snapshot("battle_lost");
    EXPECT_THAT(TextOf("ReplayButton"), testing::EndsWith("3 Retry"));

    Tap("ReplayButton");
    // Waits for the new battle to load first, since the old one could still pass for the player's
    // turn.
    RunUntil([] { return Battle()->BattleState() == BattleStates::LOADING; });
    AwaitPlayersTurn();
    // One start from entering the battle and one from the retry.
    EXPECT_EQ(RequestsTo("/campaign/start").Count(), 2);
    EXPECT_EQ(Potions(), 2);

    FightOnAtDeathsDoor();
    Tap("GiveUpButton");
    Tap("SwitchButton");
    EXPECT_EQ(LeaveForTheMap()->CampaignToOpen, "node_1_1");
}

TEST_F(BattleJourney, ADefeatSellsEnergyForARetryAndLeadsToTheCardsOrTheHeroes)
{
    for (const auto& [button, mode] : {std::pair{"HeroesButton", GameModeType::CharacterManagementMode},
             std::pair{"AbilitiesButton", GameModeType::BookMode}}) {
        SCOPED_TRACE(button);
        StartWith({{"revive_potion", 1}});
        const auto node = Tables()->Campaign->FindByPK("node_1_1");
        // Raises the node's cost beyond the player's energy in the client's own table. The old
        // cost is kept and put back below, so that nothing after the upsell works with 1000.
        const int cost = std::exchange(node->EnergyRequired, 1000);
        FightOnAtDeathsDoor();
        Tap("GiveUpButton");
        WaitUntilTappable("ReplayButton");
        Tap("ReplayButton");
        Wait("9.5.3.5_EnergyUpsell");
        RunFor(0.5);
        Snapshot("battle_lost_no_energy");
        // The lack of energy is noticed before the server is asked, so the battle's first start is
        // still the only one. The same holds in the second round, as the count belongs to the new
        // start.
        EXPECT_EQ(RequestsTo("/campaign/start").Count(), 1);
        Back();
        WaitUntilGone("9.5.3.5_EnergyUpsell");
        node->EnergyRequired = cost;

        Tap(button);
        WaitForMode(mode);
        // The screen opened from the defeat remembers the campaign as the mode before it, with the
        // node to open, so going back leads to where the player fought.
        const auto config = GameModeManager::Instance()->CurrentModeData.As<BaseModeConfig>();
        EXPECT_EQ(config->PrevModeType, GameModeType::CampaignMode);
        EXPECT_EQ(config->PrevModeData.As<CampaignModeConfig>()->CampaignToOpen, "node_1_1");
        EXPECT_FALSE(Battle());
    }
}

TEST_F(BattleJourney, AWinThatRaisesTheLevelKeepsItsButtonsLockedUntilThatWasSeen)
{
    // The win gives 20 experience, as the 20/50 of the first test shows. With 40 beforehand that
    // makes 60: 50 complete the level, and 10 of the next 80 remain.
    StartWith({{"xp", 40}});
    KillAll(Owners::Opponent);
    AwaitResults();

    WaitUntilTappable("Next");
    EXPECT_FALSE(IsVisible("ContinueButton")) << "The results stand aside while the level-up is shown.";
    Tap("Next");
    Tap("Continue");
    WaitUntilTappable("ContinueButton");
    EXPECT_EQ(TextOf("PlayerBar"), "10/80");
    RunFor(0.5);
    Snapshot("battle_won");
    Tap("ContinueButton");
    LeaveForTheMap();
}

TEST_F(BattleJourney, TheOptionsSetTheVolumesSurviveAStrayLevelAndLeadOut)
{
    StartWith();
    // Stored before the options open, so that they have to cope with a level far beyond the last
    // one.
    platform::Preferences::SetInt(PlayerGFXLevel::kPlayerGFXLevelSetting, 99);
    Back();
    RunFor(0.5);
    Snapshot("battle_options");

    // One slider moves both the battle's and the interface's sounds. A quarter is exact in binary,
    // so the floats can be compared for equality.
    Get<engine::Slider>("SoundFXSlider")->SetValue(0.25f);
    EXPECT_EQ(AudioManager::Instance()->GetVolume(AudioManager::SFX), 0.25f);
    EXPECT_EQ(AudioManager::Instance()->GetVolume(AudioManager::UI), 0.25f);
    Tap("GFXSelector/Previous");
    Tap("LeaveButton");
    Tap("First");
    LeaveForTheMap();
    // The stray level counts as the last one, whose index is one less than the number of levels,
    // and Previous goes one step down from there.
    EXPECT_EQ(PlayerGFXLevel::CurrentPlayerGFXLevel(), PlayerGFXLevel::NumPlayerGFXLevelSettings - 2);
}

TEST_F(BattleJourney, StartsAsOftenAsATestNeeds)
{
    // Each start quits the game before: the heartbeat of a client left running would otherwise wake on the tables of
    // the new one before they are downloaded, here at the fourth start.
    for (int start = 1; start <= 4; ++start) {
        SCOPED_TRACE(start);
        StartWith({{"revive_potion", 1}});
        // A second one would be the client of an earlier start that was not taken down.
        EXPECT_EQ(engine::FindComponents<ClientManager>().Count(), 1);
        EXPECT_EQ(Potions(), start) << "the saved data and the account stay from one start to the next";
        ASSERT_TRUE(Battle());
    }
}

}  // namespace
