/*
 * Plays the ability cards of a running battle with a simulated finger and checks what a hold, a
 * lack of mana and an abandoned press do to a card and its neighbour. The fixture fills the hero's
 * mana and refreshes the UI before it picks the first two tray buttons, so the tests start from
 * cards that can be paid for.
 */
#include "tests/support/battle_test.h"
#include "tests/support/finger.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/cards/ability_button_battle_controller.h"
#include "ui/battle/cards/i_card_popup.h"

namespace {

class BattleCard : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        StartBattle({.Player = {"lion"}, .Waves = {{"enemy_bellwarden"}}});
        Ally()->SetMana(ActorController::MAX_MANA);
        Battle()->UpdateActorUI(Ally());
        Settle();
        const auto tray = Battle()->BattleHud()->CardTray->GetComponentsInChildren<AbilityButtonBattleController>();
        Card = tray[0];
        Neighbour = tray[1];
    }

    Ref<AbilityButtonBattleController> Card;
    Ref<AbilityButtonBattleController> Neighbour;
    Finger Thumb;
};

TEST_F(BattleCard, AHoldOpensItsPopupAndPlaysNothing)
{
    Thumb.Press(Card->Object());
    RunFor(0.4);
    // Still closed after 0.4 seconds of holding; the further 0.6 seconds make it a hold.
    EXPECT_FALSE(Windows->IsWindowOpen(ICardPopup::AbilityTemplate));
    RunFor(0.6);
    Thumb.Lift();
    Snapshot("card_in_battle");

    EXPECT_EQ(
        TextOf("CardContainer/AbilityCardView/UICardContainer/Card_Ability/Body/NameScroll"), Card->GetCardName());
    EXPECT_FALSE(IsVisible("UpgradeButton"));
    EXPECT_FALSE(Ally()->InAction());
    Back();
    Settle();
    EXPECT_FALSE(Windows->IsWindowOpen(ICardPopup::AbilityTemplate));
}

TEST_F(BattleCard, ThatCannotBePaidForStaysGreyAfterBeingHidden)
{
    Ally()->SetMana(0);
    Card->UpdateInteractiveState();
    // Hiding and showing the button must not undo the state that the empty mana has just given it.
    Card->Object()->SetActive(false);
    Card->Object()->SetActive(true);
    EXPECT_EQ(Card->GetCardState(), AbilityBase::CardStates::INACTIVE);
}

TEST_F(BattleCard, APressThatComesToNothingFreesTheOtherCards)
{
    Thumb.Press(Card->Object());
    EXPECT_FALSE(Neighbour->CanClick());
    Thumb.Move({0, 100}, 3);
    Thumb.Lift();
    EXPECT_TRUE(Neighbour->CanClick()) << "after the finger slid off";

    Thumb.Press(Card->Object());
    // The fade starts while the finger is still down, so the release falls on a fading card and
    // plays nothing.
    Card->ToggleFade({});
    Thumb.Lift();
    EXPECT_TRUE(Neighbour->CanClick()) << "after a release during a fade";
    EXPECT_FALSE(Ally()->InAction());
    RunFor(1);
    EXPECT_TRUE(Card->CanClick());
}

}  // namespace
