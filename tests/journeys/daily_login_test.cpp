#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/login_rewards_data.h"
#include "engine/ui/text.h"
#include "progression/inventory_manager.h"
#include "sandbox/game_data.h"
#include "tests/support/agreement.h"
#include "tests/support/expected_error.h"
#include "tests/support/hub_test.h"
#include "tests/support/text_sizes.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/campaign/daily_login/daily_login_controller.h"

namespace {

constexpr auto Calendar = "UI/24.0_DailyLogin/24_DailyLogin";
constexpr double Day = 24 * 3600;

class DailyLogin : public HubTest {
protected:
    DailyLogin() { WithLoginGifts = true; }

    /// On the first of a month, so that the days that follow are in the same one.
    void LogInOnTheFirst(int hour = 12, int minute = 0)
    {
        const auto now = base::DateTime::FromUnixSeconds(Server().Now());
        Server().SetNow(static_cast<double>(base::DateTime(now.Year() + 1, 3, 1, hour, minute).UnixSeconds()));
        StartInHub();
        RunFor(2);
    }

    void ComeBackAfter(double seconds)
    {
        Server().SetNow(Server().Now() + seconds);
        Restart();
        SignIn();
        WaitForMode(GameModeType::MainMode);
        RunFor(2);
    }

    /// Gives how many rewards were revealed.
    static int Claim()
    {
        Tap("ClaimButton");
        int revealed = 0;
        RunUntil([] { return IsVisible("Veil"); });
        for (; IsVisible("Veil"); ++revealed) {
            RunFor(3.5);
            Snapshot("daily_reveal");
            Tap("Veil");
            RunFor(1);
        }
        return revealed;
    }

    static bool IsOpen(std::string_view path) { return WindowsManager::Instance()->IsWindowOpen(path); }
    static int Essence() { return CurrentPlayer::Stat()->GetCurrency(Consumables::Types::SoftCurrency); }
    static int Owned(const std::string& key) { return InventoryManager::Instance()->GetQuantity(key); }
};

TEST_F(DailyLogin, EachDayPaysOnceAndTheThirdBringsABonus)
{
    LogInOnTheFirst();
    Snapshot("daily_day1");
    EXPECT_EQ(TextOf("Ribbon/Title"), "March Rewards");
    // Today's reward waits beside the time to the next one, at midnight by the server's clock.
    EXPECT_TRUE(IsTappable("ClaimButton"));
    EXPECT_EQ(TextOf("ClaimLayer/TimerWidget/TimeLabel"), "11h:59m");
    EXPECT_EQ(TextOf("DeltaText"), "2");
    EXPECT_EQ(Claim(), 1);
    EXPECT_FALSE(IsTappable("ClaimButton"));
    EXPECT_EQ(Essence(), 200);

    ComeBackAfter(60);
    EXPECT_FALSE(IsTappable("ClaimButton"));
    EXPECT_EQ(Essence(), 200);

    ComeBackAfter(Day);
    EXPECT_EQ(Claim(), 1);
    EXPECT_EQ(Owned("xp_potion_small"), 2);

    ComeBackAfter(Day);
    Snapshot("daily_day3");
    EXPECT_EQ(TextOf("ClaimText"), "Ready to claim!");
    EXPECT_EQ(Claim(), 2);
    EXPECT_EQ(TextOf("LoginBonusHeader"), "7-Day Bonus");
    Tap("BonusInfoButton");
    RunFor(1);
    Snapshot("daily_bonuses");
    ExpectCachesMatchTheServer(*this);
}

/// On the smallest window and the common ones.
class DailyLoginOnScreen : public DailyLogin, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// The cards' descriptions that do not fit their room.
    static List<std::string> DescriptionsThatSpillOver()
    {
        List<std::string> spilt;
        for (const Ref<engine::Text>& text : engine::FindComponents<engine::Text>()) {
            if (text->Object()->Name() == "Description" && text->Object()->IsActiveInHierarchy()
                && text->Layout().overflows)
                spilt.Add(fmt::format("\"{}\" ({})", text->PlainText(), text->Object()->Path()));
        }
        return spilt;
    }
};

TEST_P(DailyLoginOnScreen, EveryCardsDescriptionFitsItAndReads)
{
    Options.Size = GetParam();
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    // The first bonus is sold in the prism shop too, so that its card wears the shop's tag beside its count.
    base::Json pool = Server().Data().Row("pools", "prism_shop");
    pool.Set("entries", base::Json::ParseYaml("[{k: comp_tallow, v: 1, price: 100}]", "test"));
    Server().Data().SetRow("pools", pool);
    LogInOnTheFirst();
    Snapshot("daily_day1_" + size);
    EXPECT_THAT(DescriptionsThatSpillOver(), testing::IsEmpty()) << "today's reward";
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << "today's reward";
    ASSERT_TRUE(IsVisible("InStoreBanner"));
    EXPECT_THAT(TextsThatRunIntoEachOther(Find("24_DailyLogin")), testing::IsEmpty()) << "today's reward";
    Tap("BonusInfoButton");
    RunFor(1);
    Snapshot("daily_bonuses_" + size);
    EXPECT_THAT(DescriptionsThatSpillOver(), testing::IsEmpty()) << "the bonuses";
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << "the bonuses";
    // Each card's tags, counts and bars hold their words, and no words run into others, from the first bonus to the
    // last.
    const Ref<SceneObject> list = Find("RewardsScrollView");
    const int last = Tables()->LoginBonusRewards->Items.Count() - 1;
    for (const int shown : {0, last}) {
        list->GetComponent<ScrollView>()->ScrollToIndex(shown, true);
        RunFor(0.5);
        Snapshot(fmt::format("daily_bonuses_{}_{}", shown, size));
        EXPECT_THAT(
            TextsOutsideTheirPlates({"AmountObject", "AbilityProgressBar", "BarTextAnimator", "InventoryCountObj",
                "NameScroll", "LevelRow", "PowerRow", "EquippedContainer", "NewLabelObj", "InStoreBanner"}),
            testing::IsEmpty())
            << "the bonuses from the " << shown;
        EXPECT_THAT(TextsThatRunIntoEachOther(list), testing::IsEmpty()) << "the bonuses from the " << shown;
        EXPECT_THAT(TextsTooSmallToRead(list), testing::IsEmpty()) << "the bonuses from the " << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DailyLoginOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(DailyLogin, ATitleReadsInOneLanguageMonthIncluded)
{
    // French has no text of its own for the title, so the title and its month are English.
    Options.Language = "fr";
    LogInOnTheFirst();
    Snapshot("daily_title_fr_untranslated");
    EXPECT_EQ(TextOf("Ribbon/Title"), "March Rewards");

    Server().Data().SetText("fr", "ID_24_DAILYLOGIN_HEADER_FORMAT", "Récompenses de {0}");
    ComeBackAfter(Day);
    Snapshot("daily_title_fr");
    EXPECT_EQ(TextOf("Ribbon/Title"), "Récompenses de mars");
}

TEST_F(DailyLogin, MidnightOnScreenCreditsTheNewDayThoughTheOneBeforeHasNoCell)
{
    Server().Data().SetRow(
        "dailyrewardcalender", base::Json::Object({{"day", 1}, {"daily_reward", base::Json::Array()}}));
    LogInOnTheFirst(23, 59);
    EXPECT_FALSE(IsTappable("ClaimButton"));

    RunFor(60);
    EXPECT_EQ(RequestsTo("/user/checkDailyRewards").Count(), 1);
    EXPECT_TRUE(IsTappable("ClaimButton"));
    EXPECT_EQ(Owned("xp_potion_small"), 2);
    EXPECT_EQ(Owned("gem_dust"), 0);
}

TEST_F(DailyLogin, AClaimEffectThatCannotPlayLeavesInputFree)
{
    LogInOnTheFirst();
    const ExpectedError error("EC string not set!");
    engine::FindComponent<DailyLoginController>()->DailyCellClaimFXController->ECString.clear();
    Tap("CloseButton");
    RunUntil([] { return !IsOpen(Calendar); });
    EXPECT_FALSE(WindowsManager::Instance()->BlockingInput());
}

TEST_F(DailyLogin, AClaimEffectWhoseCellIsPutAwayStillEndsTheClaim)
{
    LogInOnTheFirst();
    const Ref<FXUIController> effect = engine::FindComponent<DailyLoginController>()->DailyCellClaimFXController;
    Tap("ClaimButton");
    ASSERT_TRUE(effect->IsECPlaying());
    // The list takes the cell back while it is scrolled away, and gives it out again later.
    const Ref<SceneObject> cell = effect->Object()->Parent();
    cell->SetActive(false);
    RunFor(1);
    cell->SetActive(true);
    RunUntil([] { return IsVisible("Veil"); });
    EXPECT_FALSE(WindowsManager::Instance()->BlockingInput());
}

}  // namespace
