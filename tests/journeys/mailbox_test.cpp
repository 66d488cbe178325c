/*
 * Reads and claims letters in the hub's mailbox and checks what the player holds afterwards.
 * Letters come with the login when WithLoginGifts is set, or are written into the server's gifts
 * section by OpenWith. A test then finds a letter by its subject with Read and claims it with
 * Press, and looks at the purse, the letter count or the sign of an empty mailbox. Refused claims
 * are planned on the server to see that the letter stays and the input comes free. A second
 * fixture measures the list at several window sizes.
 */
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "tests/support/agreement.h"
#include "tests/support/hub_test.h"
#include "tests/support/text_sizes.h"
#include "ui/screens/campaign/mail/mailbox_controller.h"
#include "ui/screens/campaign/mail/mailbox_widget_controller.h"

namespace {

using base::Json;

// One entry of a gift's orig_items: Item("hc", 25) gives k "hc" and v 25, which the season test
// finds as 25 HardCurrency.
Json Item(std::string_view key, int quantity)
{
    return Json::Object({{"k", key}, {"v", quantity}});
}

class Mailbox : public HubTest {
protected:
    // Arrives first, so that there is a player whose section can take the gift, and opens the
    // mailbox last. Both ids are the fixed "gift", so a second call in one test would add a letter
    // with the same id.
    void OpenWith(std::string_view type, const Json& items, const Json& payload = {})
    {
        Arrive();
        OnServer([&](sandbox::Call& call) {
            call.Me().Section("gifts").Add(Json::Object({{"_id", "gift"}, {"_uid", "gift"}, {"type", type},
                {"timestamp", call.Now()}, {"orig_items", items}, {"payload", payload}}));
        });
        Tap("MailButton");
        RunFor(1);
    }

    /// Opens the one letter whose cell shows that subject.
    static void Read(std::string_view subject)
    {
        // A lone letter goes by the plain name. With two, the names tried are
        // "MailboxWidget(Clone)[1]" and "MailboxWidget(Clone)[2]". The first matching subject
        // wins.
        for (int cell = 1; cell <= Letters(); ++cell) {
            const std::string name
                = Letters() == 1 ? "MailboxWidget(Clone)" : fmt::format("MailboxWidget(Clone)[{}]", cell);
            if (TextOf(name + "/Face/SubjectLabel") == subject) {
                Tap(name);
                return RunFor(1);
            }
        }
        // FAIL returns from Read only, so the calling test goes on with its next line.
        FAIL() << "No letter about " << subject;
    }

    // Runs on after the tap so that a claim has time to be answered before the caller looks at its
    // effect.
    static void Press(std::string_view button)
    {
        Tap(button);
        RunFor(2);
    }

    // Asks the mailbox screen itself, so it is meant for use once that screen is open.
    static int Letters() { return engine::FindComponent<MailboxController>()->CellCount(); }
    static int Purse(Consumables::Types currency) { return CurrentPlayer::Stat()->GetCurrency(currency); }
};

TEST_F(Mailbox, ANewPlayerReadsAndClaimsTheFirstLetters)
{
    // Set before Arrive, since the letters come with the login.
    WithLoginGifts = true;
    Arrive();
    Press("MailButton");
    Snapshot("mail_list");
    ASSERT_EQ(Letters(), 2);

    Read("For the road");
    Snapshot("mail_rewards");
    Press("ClaimButton");
    EXPECT_FALSE(IsTappable("ClaimButton"));
    EXPECT_EQ(Purse(Consumables::Types::HardCurrency), 15);
    EXPECT_EQ(InventoryManager::Instance()->GetQuantity("xp_potion_small"), 2);
    Snapshot("mail_rewards_claimed");
    // The claimed letter is still open over the list and is closed before the next one is read.
    Press("10.3_LetterWithRewards/Frame/CloseButton");

    Read("About your post");
    Snapshot("mail_letter");
    Press("ClaimButton");
    EXPECT_TRUE(IsVisible("NoMailObject"));
    Snapshot("mail_empty");

    Press("DailyLoginButton");
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowOpen("UI/24.0_DailyLogin/24_DailyLogin"));
    ExpectCachesMatchTheServer(*this);
}

/// On the smallest window and the common ones.
class MailboxOnScreen : public Mailbox, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(MailboxOnScreen, EachLetterShowsWhoSentItAndWhenApartAndReadable)
{
    Options.Size = GetParam();
    WithLoginGifts = true;
    Arrive();
    Press("MailButton");
    Snapshot(fmt::format("mail_list_{}x{}", GetParam().x, GetParam().y));
    ASSERT_EQ(Letters(), 2);
    for (const char* cell : {"MailboxWidget(Clone)", "MailboxWidget(Clone)[2]"}) {
        const engine::Rect box = engine::ScreenRectOf(Find(cell));
        // Joins the boxes of the drawn lines, so the checks measure the words themselves and not
        // the label's frame, which may be wider.
        const auto words = [&](std::string_view label) {
            engine::Rect ink;
            const auto text = Find(fmt::format("{}/Face/{}", cell, label))->GetComponent<engine::Text>();
            for (const engine::Rect& line : engine::ScreenLinesOf(*text))
                ink = ink.Union(line);
            return ink;
        };
        const engine::Rect from = words("FromLabel");
        const engine::Rect date = words("DateLabel");
        EXPECT_TRUE(from.Intersection(date).IsEmpty()) << cell << ": the sender runs into the date";
        // The union equals the box only if the words lie wholly inside it. In a box from 0 to 100,
        // words ending at 104 would stretch the union to 104.
        EXPECT_EQ(box.Union(from), box) << cell << ": the sender runs out of the letter";
        EXPECT_EQ(box.Union(date), box) << cell << ": the date runs out of the letter";
    }
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MailboxOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(Mailbox, AFailedClaimKeepsTheLetterAndFreesTheInput)
{
    OpenWith("letter", Json::Array({Item("jack_recipe_item", 1)}));
    Read("");
    EXPECT_TRUE(IsVisible("CharacterCellWidget(Clone)"));
    // Planned once the letter is open, so the claim that follows is the one refused.
    Server().Plan().Fail("/gifts/claim", 403);
    Press("ClaimButton");
    EXPECT_EQ(Letters(), 1);
    EXPECT_FALSE(WindowsManager::Instance()->BlockingInput());
}

TEST_F(Mailbox, AnEventsGiftIsClaimedOnceAfterBothOfItsResults)
{
    // Both entries are the same currency and belong to one gift, so a single claim must bring 30 +
    // 12 = 42.
    OpenWith("rainbow_road", Json::Array({Item("pc", 30), Item("pc", 12)}), Json::Object({{"user_rank", 4}}));
    Read(Localize("ID_23_9_EVENTCOMPLETE_HEADER"));
    Snapshot("mail_event_solo");
    EXPECT_EQ(TextOf("SoloRank"), "4");
    // The first press only moves from the solo result to the guild's; the request check below
    // shows that nothing was claimed yet. The payload has no guild rank, hence the "--".
    Press("ClaimButton");
    Snapshot("mail_event_guild");
    EXPECT_EQ(TextOf("GuildRank"), "--");
    EXPECT_TRUE(RequestsTo("/gifts/claim").IsEmpty());
    Press("ClaimButton");
    EXPECT_EQ(Purse(Consumables::Types::PrismCurrency), 42);
    EXPECT_TRUE(IsVisible("NoMailObject"));
}

TEST_F(Mailbox, ASeasonsGiftOpensItsOwnLetterWhoseClaimCanBeTriedAgain)
{
    OpenWith("pvp_seasons", Json::Array({Item("hc", 25)}), Json::Object({{"season", 3}, {"user_rank", 7}}));
    Read("Season 3 Results");
    Snapshot("mail_season");
    EXPECT_EQ(TextOf("SoloRank"), "7");
    Server().Plan().Fail("/gifts/claim", 403);
    Press("ClaimButton");
    // Answers the popup that the refused claim brings up. The input is checked only after it has
    // gone.
    Tap("Buttons/First");
    WaitUntilGone("Buttons/First");
    RunFor(0.5);
    EXPECT_FALSE(WindowsManager::Instance()->BlockingInput()) << "the failed claim has freed the input";
    EXPECT_TRUE(IsTappable("ClaimButton"));
    // No second failure is planned, so this claim goes through and pays the 25 once.
    Press("ClaimButton");
    EXPECT_EQ(Purse(Consumables::Types::HardCurrency), 25);
    EXPECT_TRUE(IsVisible("NoMailObject"));
}

}  // namespace
