/*
 * Checks how the battle HUD answers turns, abilities, emotes and deaths. The fixture sets up a PvP
 * debug battle with a lead and a companion on each side, and the tests call the HUD's handlers
 * themselves instead of playing turns. Each then lets the UI run and reads what is visible, so the
 * times given to RunFor are part of what is tested.
 */
#include "battle/actors/ability_row.h"
#include "client/data/model/heroes/character.h"
#include "engine/animation/clip_player.h"
#include "tests/support/battle_test.h"
#include "tests/support/expected_error.h"
#include "ui/battle/battle_companion_ui_controller.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/player_image_controller.h"
#include "ui/battle/widgets/enemy_ui_controller.h"

namespace {

/// The HUD of a match, over a battle that stands still.
class MatchHud : public BattleTest {
protected:
    MatchHud()
    {
        SetUpBattle(
            {.Player = {"lion", "comp_burr"}, .Waves = {{"jack", "comp_hart"}}, .Type = FightType::TYPE_PVP_DEBUG});
        Hud = Battle()->BattleHud();
        // The HUD is switched on and brought to rest here, so every test starts without an opening
        // animation in progress.
        Hud->ToggleDisplay(true);
        Settle();
    }

    Ref<UI::BattleHudController> Hud;
};

TEST_F(MatchHud, HasNoTogglesAndABannerOnlyForTheOwnLead)
{
    EXPECT_FALSE(IsVisible("AutoPlayButton") || IsVisible("SpeedButton"));
    EXPECT_EQ(TextOf("OpponentPanel/Plate/PlayerName"), "Pim Cinderglass");

    // The own lead comes last, so that its banner is still up for the text check after the loop.
    for (const auto& actor : {Ally(1), Foe(), Ally()}) {
        Hud->OnActorTurnReady(actor);
        Settle();
        EXPECT_EQ(IsVisible("TurnText"), actor == Ally());
    }
    EXPECT_EQ(TextOf("TurnText"), "Your turn");
}

TEST_F(MatchHud, ALeadsCardIsHeldUpAndACompanionsOnlyNamed)
{
    // Both sides start an ability together: the enemy lead's must bring up a card without a
    // notification, the companion's a notification with the ability's name.
    Hud->OnEnemyAbilityStarted(Foe()->GetInnateAbility());
    Hud->OnPlayerAbilityStarted(Ally(1)->GetInnateAbility());
    Settle();
    Snapshot("match_cards");

    EXPECT_TRUE(IsVisible("OpponentPanel/CardAnimator/CardView"));
    EXPECT_THAT(TreeText(), testing::Not(testing::HasSubstr("Not found")));
    EXPECT_FALSE(IsVisible("OpponentPanel/Notification"));
    EXPECT_EQ(TextOf("PlayerPanel/Notification"), RowOf(Ally(1)->GetInnateAbility())->GetLocalizedName());
}

TEST_F(MatchHud, APortraitFinishesItsWinceBeforeItGlows)
{
    const auto portrait = Get<UI::PlayerImageController>("PlayerPanel/Plate/Face");
    portrait->TriggerCast();
    RunFor(0.5);
    portrait->TriggerHit();
    // Focus is requested while the hit clip has only just begun. It must wait: at 0.5 seconds the
    // hit still plays, and at 0.8 the focus clip has taken over.
    portrait->SetFocus(true);
    RunFor(0.5);
    EXPECT_TRUE(portrait->ImageAnim->IsPlaying("ProfileHit"));
    RunFor(0.3);
    EXPECT_TRUE(portrait->ImageAnim->IsPlaying("ProfileFocus"));
}

TEST_F(MatchHud, ASentEmoteShowsAndLocksTheMenuForItsTime)
{
    EXPECT_FALSE(IsTappable("TextBottomRow/TextButton[1]"));
    Tap("ToggleButton");
    Settle();
    Tap("TextBottomRow/TextButton[1]");
    Settle();
    EXPECT_EQ(TextOf("PlayerEmoteController"), "You pull a good oar.");
    // The toggle stays locked while the emote is up, which prevents a second one from being sent
    // over it. Both the emote and the lock are gone 3 seconds later.
    EXPECT_FALSE(IsTappable("ToggleButton"));

    RunFor(3);
    EXPECT_FALSE(IsVisible("PlayerEmoteController"));
    EXPECT_TRUE(IsTappable("ToggleButton"));
}

TEST_F(MatchHud, AReceivedEmoteReplacesTheOneThatIsUp)
{
    Hud->OnEmoteReceived("angry");
    RunFor(2);
    EXPECT_TRUE(IsVisible("angry_jack"));

    // Two seconds in, the first emote is still showing, so this one arrives on top of it and must
    // remove it.
    Hud->OnEmoteReceived("oops");
    RunFor(2);
    EXPECT_FALSE(IsVisible("angry_jack"));
    EXPECT_EQ(TextOf("EnemyEmoteController"), "It wasn't meant to crack!");

    // The expectation has to exist before the call that reports the unknown id.
    const ExpectedError unknown("Could not find emote id in gamedata: yawn");
    Hud->OnEmoteReceived("yawn");
}

TEST_F(MatchHud, ACompanionsPanelStaysPutAndMournsIt)
{
    const auto panel = Place<UI::BattleCompanionUIController>(R"(
BattleCompanionUIController: {}
children:
  UIController: {use: ui_bundle/UI/Hud/EnemyBarInfo_v8}
  Portrait: {image: icon/help}
  SkullContainer: {})");
    // Taken before Init, as the point is that neither Init nor the frames after it move the panel.
    const Vec3 place = panel->UIController->Object()->Position();
    panel->Init(Ally(1));
    RunFrames(2);
    EXPECT_EQ(panel->UIController->Object()->Position(), place);
    EXPECT_FALSE(panel->SkullContainer->IsActiveSelf());

    Ally(1)->SetDead(true);
    // The skull must appear within this call, since no frame runs before the check.
    panel->UpdateWidget();
    EXPECT_TRUE(panel->SkullContainer->IsActiveSelf());
}

}  // namespace
