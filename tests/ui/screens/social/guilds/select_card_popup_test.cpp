/*
 * Opens the popup in which a guild member picks a card to ask for, and checks what it lists and
 * what a choice sets off. The fixture lowers or raises the rarity limit to 3, logs in again and
 * founds a guild before each test. One test compares the pages with the game tables, first for
 * companions and then for a hero's abilities; the other sends two requests in a row and follows
 * them to the chat, the listener and the server.
 */
#include "client/data/constants/template_paths.h"
#include "client/data/model/heroes/ability.h"
#include "client/data/model/heroes/character.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/companion_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "core/game_events_manager.h"
#include "tests/support/guild_test.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/guilds/select_card_popup_controller.h"

namespace {

using GameplayCommon::ActivationTypes;
using testing::ElementsAreArray;

class SelectCardPopupTest : public GuildTest {
protected:
    void SetUp() override
    {
        GuildTest::SetUp();
        // The limit has to be in the sandbox's data before the second login, so that the session
        // starts with it; the guild is founded in that new session.
        Sandbox.Data().SetConstant("donation_request_highest_rarity", 3);
        LogInAgain();
        Found();
    }

    Ref<UI::SelectCardPopupController> OpenPopup()
    {
        const auto popup = WindowsManager::Open<UI::SelectCardPopupController>(
            ConstantsManager::CM::GUILDS_REQUEST_CARD_TEMPLATE, UILayer::POPUP);
        RunFor(0.5);
        return popup;
    }

    /// The ids of the cards on the pages, in their order.
    static List<std::string> Listed(const Ref<UI::SelectCardPopupController>& popup)
    {
        List<std::string> ids;
        for (int i = 0; i < popup->CellCount(); ++i) {
            // Each cell is scrolled into view and given a frame before it is read, because a
            // scroll view need not hold cells that are out of view.
            popup->CardScrollView->ScrollToIndex(i, true);
            RunFrames(1);
            ids.Add(popup->CardScrollView->CellAt(i)->GetComponent<UI::AbilityCardView>()->GetCardData()->Id());
        }
        // Back to the first page, since the callers go on to check the arrow buttons from there.
        popup->CardScrollView->ScrollToPage(0);
        RunFor(1);
        return ids;
    }
};

TEST_F(SelectCardPopupTest, ItListsCommonEnoughCardsInTheTablesOrder)
{
    // Owned in the opposite order of the table.
    List<std::string> rows;
    for (const auto& row : Tables()->Companions->Items) {
        // The same bound as the constant set in SetUp; the two have to change together.
        if (row->Rarity <= 3)
            rows.Add(row->ID);
    }
    // The order of a very short list would prove little.
    ASSERT_GE(rows.Count(), 5);
    for (int i = rows.Count() - 1; i >= 0; --i)
        Give({{rows[i], 1}});
    const auto popup = OpenPopup();
    Snapshot("guild_request_cards");
    EXPECT_THAT(Listed(popup), ElementsAreArray(rows));
    EXPECT_EQ(popup->CompanionButton->State(), UI::ButtonState::SELECTED);
    EXPECT_EQ(popup->LeftButton->State(), UI::ButtonState::DISABLED);
    EXPECT_EQ(popup->RightButton->State(), UI::ButtonState::IDLE);
    Tap("RightButton");
    RunFor(1);
    EXPECT_EQ(popup->LeftButton->State(), UI::ButtonState::IDLE);

    const Ptr<Character> hero = Heroes()->Characters()[0];
    // Choosing a hero swaps the companions for that hero's abilities, of which only active and
    // innate ones within the rarity limit may be listed.
    popup->SelectHero(hero->ID);
    RunFrames(2);
    EXPECT_EQ(popup->CompanionButton->State(), UI::ButtonState::IDLE);
    for (const std::string& id : Listed(popup)) {
        const auto row = Tables()->Abilities->FindByPK(id);
        EXPECT_TRUE(row->ActivationType == ActivationTypes::ACTIVE || row->ActivationType == ActivationTypes::INNATE)
            << id;
        EXPECT_LE(row->Rarity, 3) << id;
    }
    // An id that belongs to no hero must not bring the companions back.
    popup->SelectHero("nobody");
    EXPECT_EQ(popup->CompanionButton->State(), UI::ButtonState::IDLE) << "The hero's cards stay";
}

TEST_F(SelectCardPopupTest, ARequestTellsTheFeedAndClosesEvenWhenRefused)
{
    const std::string wish = Heroes()->Companions()[0]->ID;
    int told = 0;
    GameEventsManager::Instance()->RegisterListener(
        "ON_CARD_REQUESTED", GameEventsManager::Listener([&told] { ++told; }));
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A new popup is needed for each attempt because making a request closes it; its reference
        // then tests false.
        const auto popup = OpenPopup();
        popup->SelectCard(wish);
        RunFor(1);
        EXPECT_FALSE(popup) << "It closes after each request";
        EXPECT_TRUE(Throbbers().empty());
    }
    // Both attempts reach the server, but only the accepted one is announced, so one event stands
    // against two requests.
    EXPECT_EQ(told, 1) << "The second was refused by the cool-down";
    EXPECT_EQ(LastMessage()->Payload->ItemId, wish);
    EXPECT_EQ(RequestsTo("/guild/donation/ask").Count(), 2);
}

}  // namespace
