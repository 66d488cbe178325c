/*
 * Checks the bar at the top of the hub by comparing what it shows with the player data held in the
 * sandbox. Each test calls Arrive first, then changes the player or taps the bar, and reads labels
 * and windows after some game time has run. That time matters, because the counters follow the
 * data with a delay. The last test works on the opening and closing of the bar itself, counting
 * the active windows to see what came and went.
 */
#include "app/setup.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "sandbox/energy.h"
#include "tests/support/hub_test.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/screens/hub/home/global_top_bar_controller.h"

namespace {

namespace CM = ConstantsManager::CM;
using sandbox::Player;

class TopBarJourney : public HubTest {
protected:
    static std::string Counter(const std::string& name) { return TextOf("StatsGroup/" + name); }
    // Reads the fill from the live bar, so a top bar must be open. The result is a fraction, with
    // 1 meaning full.
    static float XpBar() { return GlobalTopBarController::TopBar()->PlayerXPBar->Fraction(); }
};

TEST_F(TopBarJourney, ShowsWhatTheSandboxHolds)
{
    Arrive();
    ChangePlayer([](Player& me) {
        me.Grant("sc", 12345);
        me.Grant("hc", 40);
        me.Stat().Edit("iap") = 2;
        me.Grant(sandbox::ItemType::PrismCurrency, 7);
        me.Grant("xp", 70);
    });
    RunFor(1.5);
    Snapshot("top_bar");

    // The amounts are compared with the server's own numbers, so whatever the player held before
    // the grants does not matter. Prisms are the exception, where exactly 7 is expected.
    OnServer([](sandbox::Call& call) {
        const base::Json& stat = call.Me().Stat();
        EXPECT_EQ(TextOf("PlayerNameLabel"), call.Me().Nickname());
        EXPECT_EQ(Counter("Essence"), std::to_string(stat["soft"].AsInt()));
        // The counter adds the "iap" stat, set to 2 above, to "premium".
        EXPECT_EQ(Counter("Emeralds"), std::to_string(stat["premium"].AsInt() + 2));
        EXPECT_EQ(Counter("Prisms"), "7");
    });
    EXPECT_EQ(TextOf("TeamLevelLabel"), "2");
    EXPECT_EQ(TextOf("XPProgressionLabel"), "20/80");
    // 20 of 80 XP fills a quarter of the bar.
    EXPECT_FLOAT_EQ(XpBar(), 0.25f);

    // The cap, and a level beyond the table.
    for (const int level : {30, 99}) {
        // Level 99 must still read "99" and not be cut to 30, while the XP label and the full bar
        // are the same for both.
        ChangePlayer([&](Player& me) { me.Stat().Edit("level") = level; });
        RunFor(0.1);
        EXPECT_EQ(TextOf("TeamLevelLabel"), std::to_string(level));
        EXPECT_EQ(TextOf("XPProgressionLabel"), Localize("ID_TOPBAR_MAX_LEVEL"));
        EXPECT_EQ(XpBar(), 1);
    }
}

TEST_F(TopBarJourney, CountersWaitForFlyingIconsAndWhileTheyAreSuspended)
{
    Arrive();
    // Sets the amount outright instead of adding to it, so the expected texts are exact.
    const auto setEssence = [&](int amount) { ChangePlayer([&](Player& me) { me.Stat().Edit("soft") = amount; }); };
    setEssence(100);
    RunFor(1.5);

    setEssence(900);
    GlobalTopBarController::PlayFlyFX(UI::FXFlyingType::ESSENCE);
    RunFor(0.5);
    Snapshot("top_bar_flying");
    RunFor(0.4);
    // 0.9 seconds after the icons took off the old amount still stands, though the player already
    // holds 900.
    EXPECT_EQ(Counter("Essence"), "100");
    RunFor(1.5);
    EXPECT_EQ(Counter("Essence"), "900");

    const auto bar = GlobalTopBarController::TopBar();
    bar->ToggleUpdateUserStats(false);
    setEssence(5);
    RunFor(1.5);
    EXPECT_EQ(Counter("Essence"), "900");
    bar->ToggleUpdateUserStats(true);
    // Called by hand, since the change to 5 came while updates were off.
    bar->OnStatsUpdated();
    RunFor(1.5);
    EXPECT_EQ(Counter("Essence"), "5");
}

TEST_F(TopBarJourney, EnergyIsOnlyOfferedWhenSomeIsMissingAndComesBackByItself)
{
    Arrive();
    Tap("Energy/Face/Plus");
    Wait(AlertTitle);
    EXPECT_EQ(TextOf(AlertTitle), Localize("ID_9_5_3_UPSELL_MAX_ENERGY_HEADER"));
    ClearPopups();

    // One point is missing, for five more seconds.
    ChangePlayer([&](Player& me) { me.Stat().Edit("energy_pve_recover") = Server().Now() + 5; });
    // The energy is full again at this moment, so one point is missing until then.
    RunFor(1.5);
    EXPECT_EQ(Counter("Energy"), "29/30");
    Tap("Energy/Face/Plus");
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowOpen(CM::UPSELL_ENERGY_POPUP_TEMPLATE));
    ClearPopups();
    // With the 1.5 seconds above, at least 6.5 have now run, which is past the 5 set.
    RunFor(5);
    EXPECT_EQ(Counter("Energy"), "30/30");
}

TEST_F(TopBarJourney, CountersExplainThemselvesAndThePortraitOpensTheOptions)
{
    Arrive();
    for (const std::string counter : {"Energy", "Essence", "Emeralds"}) {
        const std::string tooltip = "GlobalTopBar_Tooltip_" + counter;
        Tap("StatsGroup/" + counter);
        Wait(tooltip);
        RunFor(0.3);
        Snapshot(tooltip);
        // The tail must point at the tapped counter, within 0.2 horizontally.
        const float tail = Find(tooltip + "/Tail")->Position().x;
        EXPECT_NEAR(tail, Find("StatsGroup/" + counter)->Position().x, 0.2f);
        Driver::Tap("PlayerNameLabel");
        WaitUntilGone(tooltip);
    }
    Tap("OptionsButton");
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowOpen(CM::OPTIONS_TEMPLATE));
}

TEST_F(TopBarJourney, OpensOnceAndBringsTheButtonsOfItsLayout)
{
    Arrive();
    const int windows = WindowsManager::Instance()->ActiveWindows();
    // Opening a bar that is already open hands back the same one and adds no window.
    EXPECT_EQ(GlobalTopBarController::OpenTopBar(CM::GLOBAL_TOP_BAR_TEMPLATE), GlobalTopBarController::TopBar());
    EXPECT_EQ(WindowsManager::Instance()->ActiveWindows(), windows);

    ITopBar::Toggle(false, false);
    EXPECT_FALSE(IsVisible("StatsGroup"));
    EXPECT_TRUE(IsVisible("AdventureButton"));
    // The first call left the layout's buttons in view. With true as the second argument they go
    // too.
    ITopBar::Toggle(false, true);
    EXPECT_FALSE(IsVisible("AdventureButton"));
    ITopBar::CloseCurrent();
    RunFor(0.5);
    // Two windows go, not one, as the buttons close along with the bar.
    EXPECT_EQ(WindowsManager::Instance()->ActiveWindows(), windows - 2);

    Setup::useOldHub = true;
    const auto bar = GlobalTopBarController::OpenTopBar(CM::GLOBAL_TOP_BAR_TEMPLATE);
    // Put back at once, because the flag is global and would carry over into later tests.
    Setup::useOldHub = false;
    RunFor(0.1);
    EXPECT_TRUE(IsTappable("InventoryButton") && IsTappable("StoreButton"));
    EXPECT_FALSE(IsVisible("AdventureButton") || IsVisible("HubButton"));
    bar->ToggleHubButton(true);
    RunFor(0.1);
    EXPECT_TRUE(IsTappable("HubButton"));
    Snapshot("older_bars");
}

}  // namespace
