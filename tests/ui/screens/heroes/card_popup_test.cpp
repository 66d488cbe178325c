/*
 * Covers three popups about heroes and cards: a card on sale in the shop, the list of attributes
 * and a companion seen during a battle. Each test opens its popup, lets it settle so that the
 * snapshot is steady, and then checks texts and buttons.
 */
#include "ui/screens/heroes/card_popups/card_popup_controller.h"

#include "client/data/model/heroes/ability.h"
#include "progression/character_manager.h"
#include "tests/support/battle_test.h"
#include "ui/battle/i_battle_info_popup.h"

namespace {

using CardPopup = BattleTest;

TEST_F(CardPopup, SellsACardOneOrSeveralAtATime)
{
    const auto offer = New<PrismShopItem>();
    offer->Price = 40;
    offer->PriceMulti = 280;
    List<std::string> purchases;
    const auto popup = CardPopupController::Open(ICardType::ABILITY);
    popup->Init(Ability::ValueOf(Tables()->Abilities->FindByPK("lion_lastferry"), 1), false, {}, CardMode::STORE);
    // Each offer has a callback of its own, and the list shows both that the right one ran and in
    // what order. The popup must stay open after a purchase, or the second tap would find no
    // button.
    popup->SetPrismProduct(offer, [&](auto) { purchases.Add("one"); }, [&](auto) { purchases.Add("several"); });
    Settle();
    Snapshot("card_for_sale");

    EXPECT_FALSE(IsVisible("LocationTabButton"));
    Tap("BuyMany");
    Tap("BuyOne");
    EXPECT_THAT(purchases, testing::ElementsAre("several", "one"));
    EXPECT_FALSE(popup->IsClosing());
}

TEST_F(CardPopup, TheAttributesPopupExplainsEveryStatistic)
{
    // The roster is cut down to one hero of level 1, so the figures in the snapshot do not depend
    // on the player's data.
    CharacterManager::Instance()->Characters() = {Character::CreateCharacter("lion", 1)};
    CharacterManager::Instance()->SelectCharacterById("lion");
    OpenWindow("UI/8.0_Character/AttributesPopup");
    Settle();
    Snapshot("attributes");
    EXPECT_THAT(TreeText(), testing::HasSubstr("Their chance to dodge an attack."));
    // A text key that finds no translation would show up as its raw name, so no name with this
    // prefix may be left on screen.
    EXPECT_THAT(TreeText(), testing::Not(testing::HasSubstr("ID_STAT")));
}

TEST_F(CardPopup, TellsOfACompanionInBattle)
{
    StartBattle({.Player = {"lion"}, .Waves = {{"tinman", "comp_morel"}}});
    const auto popup = OpenWindow<UI::IActorInfoPopup>(ICardPopup::CompanionTemplate);
    popup->Init(Foe(1));
    Settle();
    Snapshot("companion_in_battle");
    EXPECT_EQ(TextOf("CompanionAbilityCell/Heading/Name"), "Broth");

    // Leaving for the effects first makes the tap on the statistics a real change of page.
    Tap("EffectsTab");
    Settle();
    Tap("StatsTab");
    Settle();
    EXPECT_EQ(TextOf("StatWidget/Name"), "Initiative");
    EXPECT_FALSE(IsVisible("UpgradeButton"));
}

}  // namespace
