/*
 * Stores notifications and checks what is announced, what is saved and what the badges show. The
 * store tests work on the NotificationsManager directly and read the saved preferences back, once
 * across a simulated restart. The badge tests place badge widgets in a window and compare their
 * texts after each change, with no call to the badges in between, so a badge has to hear of the
 * change from the store. Every test reaches the store through the same helper.
 */
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "client/data/model/store/product.h"
#include "client/data/tables/store/gem_data.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/scene/frame.h"
#include "engine/ui/text.h"
#include "platform/storage/preferences.h"
#include "progression/inventory_manager.h"
#include "tests/support/window_test.h"
#include "ui/framework/badges/counting_badges.h"

namespace {

using enum NotificationType;
namespace Preferences = platform::Preferences;

// Asks for the instance at each call instead of keeping it, so the restart test can use the same
// helper before and after the engine shuts down.
Ref<NotificationsManager> Store()
{
    return NotificationsManager::Instance();
}

using BadgeStore = GamedataTest;

TEST_F(BadgeStore, OnlyWhatMayBeAChangeIsAnnounced)
{
    int announced = 0;
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::NOTIFICATIONS_UPDATED, GameEventsManager::Listener([&] { ++announced; }));
    // Each step pairs a change with the number of announcements it must raise. The steps build on
    // each other, so their order matters. A repeated flag without data is silent, but one with
    // data is announced again even if the data is equal. Removing an unknown ID is silent, while
    // clearing a type is announced even when it is already empty.
    const std::pair<std::function<void()>, int> steps[] = {
        {[] { Store()->StoreNewNotification(ARENA, "hasChest"); }, 1},
        {[] { Store()->StoreNewNotification(ARENA, "hasChest"); }, 0},
        {[] { Store()->StoreNewNotification(MAIL, "letter", true); }, 1},
        {[] { Store()->StoreNewNotification(MAIL, "letter", true); }, 1},
        {[] { Store()->RemoveNotification(MAIL, "other"); }, 0},
        {[] { Store()->RemoveNotification(MAIL, "letter"); }, 1},
        {[] { Store()->RemoveAllNotifications(MAIL); }, 1},
        {[] { Store()->StoreNewNotification(NONE, "x"); }, 0},
    };
    for (const auto& step : steps) {
        step.first();
        // The exchange reads the counter and sets it back to zero for the next step; the pointer
        // difference prints the index of a failing step.
        EXPECT_EQ(std::exchange(announced, 0), step.second) << &step - steps;
    }
    // A flag without data is saved as null under its ID, and a type that has been emptied is saved
    // as an empty object.
    EXPECT_EQ(Preferences::GetString("NOTIFICATION_TYPE__player1_ARENA"), R"({"hasChest":null})");
    EXPECT_EQ(Preferences::GetString("NOTIFICATION_TYPE__player1_MAIL"), "{}");
}

TEST_F(BadgeStore, ARestartKeepsFlagsAndTurnsRecordsIntoPlainData)
{
    Store()->StoreNewNotification(MAIL, "letter", false);
    Store()->StoreNewNotification(GEM_CRAFTING, "gem_ruby_2", Tables()->Gems->FindByPK("gem_ruby_2"));
    // This text is no valid JSON. Loading must treat it as an empty type and still bring back the
    // other two.
    Preferences::SetString(NotificationsManager::NotificationKey(QUESTS), "[broken");
    Preferences::Save();
    // Fetched before the shutdown, because the new ClientManager is handed the same user.
    const auto user = ClientManager::Instance()->User();

    engine::Shutdown();
    // With the preferences closed as well, what the store knows afterwards has to come from the
    // saved text.
    Preferences::Close();
    Spawn<ClientManager>()->SetPlayer(user, Player);
    EXPECT_TRUE(Store()->GetNotificationForID(MAIL, "letter").Is<bool>());
    // The gem went in as a table record and comes back as JSON, so its fields are now read by
    // name.
    EXPECT_EQ(Store()->GetNotificationForID(GEM_CRAFTING, "gem_ruby_2").As<base::Json>()["type"], "Ruby");
    EXPECT_EQ(Store()->GetNotificationsCountForType(QUESTS), 0);
}

class Badges : public WindowTest {
protected:
    template<class T = NotificationsListenerController>
    Ref<T> Badge(std::string_view settings)
    {
        // The doubled braces are literal ones for fmt: "type: MAIL" becomes "{use: ui/kit/news,
        // type: MAIL}".
        return Place<T>(fmt::format("{{use: ui/kit/news, {}}}", settings));
    }

    static std::string Shown(const Ref<NotificationsListenerController>& badge)
    {
        return badge->Object()->IsActiveSelf() ? badge->NotificationCount->GetText() : "hidden";
    }
};

TEST_F(Badges, FollowTheStoreEvenWhileHidden)
{
    const auto all = Badge("type: MAIL");
    const auto unread = Badge("NotificationsMailController: {}");
    const auto several = Badge("NotificationsMultipleTypesController: {NotificationTypeList: [MAIL, QUESTS]}");
    const auto mark = Badge("NotificationsFizzChatController: {NotificationType: QUESTS}");
    const auto shown = [&] { return List<std::string>{Shown(all), Shown(unread), Shown(several), Shown(mark)}; };
    EXPECT_THAT(shown(), testing::Each("hidden"));

    Store()->StoreNewNotification(MAIL, "first", true);
    Store()->StoreNewNotification(MAIL, "second", false);
    Store()->StoreNewNotification(QUESTS, "errand");
    // Two letters and one errand: the plain badge counts 2, the unread one counts the single
    // letter stored with true, the one for both types adds up to 3, and the last shows a mark
    // instead of a number.
    EXPECT_THAT(shown(), testing::ElementsAre("2", "1", "3", "!"));

    // The same ID replaces the letter instead of adding one, so the total stays 2 while the unread
    // count drops to 0 and its badge hides.
    Store()->StoreNewNotification(MAIL, "first", false);
    EXPECT_THAT(shown(), testing::ElementsAre("2", "hidden", "3", "!"));
}

TEST_F(Badges, CountOnlyTheCardsGemsAndTokensThatAreTheirs)
{
    Host->AddComponent<InventoryManager>();
    const auto cards = Badge<NotificationsCharacterAbilityController>("NotificationsCharacterAbilityController: {}");
    const auto gems = Badge<NotificationsGemsController>("NotificationsGemsController: {}");
    const auto tokens = Badge("NotificationsGachaController: {}");
    cards->SetType(GameplayCommon::ClassTypes::DIZUZIR, ABILITIES);
    gems->SetType("Ruby");

    // With its cls set to NONE this card no longer belongs to the class, whatever its ID suggests.
    // Of the three IDs stored below, just dizuzir_sparkdart is left to count.
    SetRow("abilities", "{id: dizuzir_wingdust, cls: NONE}");
    for (const auto* id : {"dizuzir_sparkdart", "dizuzir_wingdust", "no_card"})
        Store()->StoreNewNotification(ABILITIES, id);
    EXPECT_EQ(Shown(cards), "1");

    Store()->StoreNewNotification(GEM_CRAFTING, "free", Make<GemData>("type: Ruby"));
    // This Ruby asks for 5 dust, which nothing in the test hands out, so it is left out of the
    // count. The Sapphire is of another type, which leaves the one free Ruby.
    Store()->StoreNewNotification(GEM_CRAFTING, "dear", Make<GemData>("{type: Ruby, req_items: [{k: dust, v: 5}]}"));
    Store()->StoreNewNotification(GEM_CRAFTING, "other", Make<GemData>("type: Sapphire"));
    EXPECT_EQ(Shown(gems), "1");

    const auto product = New<Product>();
    product->Tokens = New<ProductTokens>(ProductTokens{.Inventory = 2, .Count = 1});
    Store()->StoreNewNotification(GACHA, "well", product);
    Store()->StoreNewNotification(GACHA, "bare", New<Product>());
    // Plain JSON is what a stored record turns into after a restart, so the badge has to cope with
    // it beside real products, with tokens or without.
    Store()->StoreNewNotification(GACHA, "stale", base::Json::Object());
    EXPECT_EQ(Shown(tokens), "3");
}

}  // namespace
