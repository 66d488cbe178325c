/*
 * Raises the sign for a slow request over the game's screens and windows and compares rectangles
 * to prove that it covers nothing the player needs. The first fixture walks from the hub to the
 * store, the maps and a battle, and raises and removes the sign at each stop. The second raises it
 * once during SetUp, when the battle is ready, and leaves it up while alerts and result windows
 * open around it. Screen size and language are set before the game starts, because each
 * combination is a run of its own.
 */
#include "client/data/constants/template_paths.h"
#include "sandbox/faults.h"
#include "tests/support/campaign_test.h"
#include "ui/framework/loading/throbber_constants.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

/// The sign that a request is slow, over the screens that it can show on, of every shape.
class ConnectingSign : public CampaignTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// Shows the sign as the connection does, and looks for a button beneath it, or words unless a popup hides
    /// those of the screen beneath.
    static void ExpectClearOfButtons(std::string_view screen, bool popup = false)
    {
        SCOPED_TRACE(screen);
        // The sign is raised and removed with the same key, and the method returns only when it
        // has gone, so that the walk goes on over a clean screen.
        WindowsManager::ShowThrobber(ThrobberConstants::SERVER_THROBBER_KEY, false);
        RunFor(1);
        Snapshot(fmt::format("connecting_{}_{}x{}", screen, GetParam().x, GetParam().y));
        const engine::Rect sign = RectOf("ConnectionCornerThrobber");
        EXPECT_FALSE(sign.IsEmpty()) << "the sign shows";
        for (const drive::TreeLine& line : Tree(true)) {
            // Any line with text counts as words, except those of the sign itself, which would
            // always overlap it. Under a popup, only what takes taps is checked.
            const bool words
                = !popup && !line.Text.empty() && line.Path.find("ConnectionCornerThrobber") == std::string::npos;
            EXPECT_FALSE((line.TakesTap || words) && line.Drawn.Overlaps(sign))
                << fmt::format("the sign {} {} {} {} lies over {}", sign.x, sign.y, sign.width, sign.height, line.Path);
        }
        WindowsManager::HideThrobber(ThrobberConstants::SERVER_THROBBER_KEY, false);
        WaitUntilGone("ConnectionCornerThrobber");
    }
};

TEST_P(ConnectingSign, LiesOverNoButtonOfTheHubTheStoreTheMapOrABattle)
{
    Options.Size = GetParam();
    StartInHub();
    ExpectClearOfButtons("hub");

    Tap("StoreButton");
    WaitUntilTappable("9.2_Store/Frame/CloseButton");
    // The store lies over the hub, whose words are still in the tree, so they are left out of the
    // check.
    ExpectClearOfButtons("store", true);
    Tap("9.2_Store/Frame/CloseButton");
    WaitUntilTappable("AdventureButton");

    Tap("AdventureButton");
    WaitForMode(GameModeType::CampaignMode);
    RunFor(1);
    ExpectClearOfButtons("world_map");
    OpenChapter(1);
    ExpectClearOfButtons("chapter_map");

    TapNode("node_1_1");
    Tap("NextButton");
    Tap("FightButton");
    ASSERT_TRUE(AwaitPlayersTurn());
    ExpectClearOfButtons("battle");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConnectingSign,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

/// The sign over the windows that a battle ends with, in the shapes and languages that move their frames and words.
class ConnectingSignOverWindows : public CampaignTest,
                                  public testing::WithParamInterface<std::tuple<glm::ivec2, std::string>> {
protected:
    // The base is set up first, then the options, and only then does the game start. If the
    // player's turn never comes, the fatal failure here keeps the test body from running.
    void SetUp() override
    {
        CampaignTest::SetUp();
        Options.Size = std::get<0>(GetParam());
        Options.Language = std::get<1>(GetParam());
        StartInHub();
        Tap("AdventureButton");
        WaitForMode(GameModeType::CampaignMode);
        OpenChapter(1);
        TapNode("node_1_1");
        Tap("NextButton");
        Tap("FightButton");
        ASSERT_TRUE(AwaitPlayersTurn());
        // As the server goes, the sign comes during the battle, and stays while the windows of its end open.
        ShowTheSign();
        RunFor(1);
    }

    /// The sign that shows lies over no frame of a window, nor over the title that its ribbon holds.
    void ExpectClearOfWindows(std::string_view screen)
    {
        // Unlike ExpectClearOfButtons, this neither raises nor removes the sign; it has to be up
        // already, and stays up for the next window.
        SCOPED_TRACE(screen);
        RunFor(1);
        const auto [size, language] = GetParam();
        Snapshot(fmt::format("connecting_over_{}_{}x{}_{}", screen, size.x, size.y, language));
        const engine::Rect sign = RectOf("ConnectionCornerThrobber");
        ASSERT_FALSE(sign.IsEmpty()) << "the sign shows";
        // Counted because the loops below would pass without comparing anything if no window were
        // open.
        int frames = 0;
        for (const UILayer layer : {UILayer::POPUP, UILayer::DIALOGUE, UILayer::CRITICAL}) {
            const Ref<SceneObject> root = WindowsManager::Instance()->LayerRoot(layer);
            for (const Ref<WindowController>& window : engine::FindComponents<WindowController>()) {
                // Each pass goes over all windows and keeps those below the root of its own layer
                // that have a frame, so a window elsewhere in the scene is not counted.
                if (!root || !window->Object()->IsChildOf(root) || !window->Object()->FindChild("Frame"))
                    continue;
                ++frames;
                const engine::Rect drawn = RectOf(window->Object()->Name() + "/Frame");
                EXPECT_FALSE(drawn.Overlaps(sign))
                    << fmt::format("the sign {} {} {} {} lies over {}'s frame {} {} {} {}", sign.x, sign.y, sign.width,
                           sign.height, window->Object()->Name(), drawn.x, drawn.y, drawn.width, drawn.height);
            }
        }
        EXPECT_GT(frames, 0) << "a window shows";
    }

    static void ShowTheSign() { WindowsManager::ShowThrobber(ThrobberConstants::SERVER_THROBBER_KEY, false); }
};

TEST_P(ConnectingSignOverWindows, KeepsClearOfTheKeptResultsAlertAndTheVictory)
{
    // The server is gone at the last blow: the game tells that it keeps the result, and shows the Victory.
    Server().Plan().Stall("*", 1e7, sandbox::Faults::Always);
    Server().DropSockets(false);
    // One blow may not end the battle, so up to ten waves are struck down, with 3 seconds after
    // each for the next wave or the alert to come.
    for (int wave = 0; wave < 10 && !IsVisible("GenericPopupDialogue"); ++wave) {
        KillAll("opponent");
        RunFor(3);
    }
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue"); }, 40));
    ExpectClearOfWindows("kept_alert");
    DismissAlert();
    ASSERT_TRUE(RunUntil(
        [] { return WindowsManager::Instance()->IsWindowOpen(ConstantsManager::CM::BATTLE_RESULTS_TEMPLATE); }, 30));
    // Gives the window time to come to rest, so that its frame is measured where it stays.
    RunFor(3);
    ExpectClearOfWindows("victory");
}

TEST_P(ConnectingSignOverWindows, KeepsClearOfTheReviveAndTheDefeat)
{
    // The fall of the player's side brings the offer to revive first; the defeat opens only after
    // that is given up.
    KillAll("player");
    ASSERT_TRUE(RunUntil([] { return IsTappable("GiveUpButton"); }, 30));
    ExpectClearOfWindows("revive");
    Tap("GiveUpButton");
    ASSERT_TRUE(RunUntil(
        [] { return WindowsManager::Instance()->IsWindowOpen(ConstantsManager::CM::BATTLE_RESULTS_LOSE_TEMPLATE); },
        30));
    RunFor(3);
    ExpectClearOfWindows("defeat");
}

TEST_P(ConnectingSignOverWindows, GoesBackToItsPlaceOnceTheWindowHasClosed)
{
    // Measured before any window is open: this is the place that the sign must return to.
    const engine::Rect before = RectOf("ConnectionCornerThrobber");
    Alert::Show(
        "Not confirmed yet", "The server has not confirmed this result yet, but nothing is lost.", "Continue", {});
    ExpectClearOfWindows("alert_over_battle");
    DismissAlert();
    RunFor(1);
    const engine::Rect after = RectOf("ConnectionCornerThrobber");
    // Compared as one tuple, so that a failure prints the position and width together.
    EXPECT_EQ(std::tuple(after.x, after.y, after.width), std::tuple(before.x, before.y, before.width))
        << "beside a window that has gone, it would stand where nothing asks for it";
}

// Four sizes by two languages make eight runs of each test, with names such as "800x600_en".
INSTANTIATE_TEST_SUITE_P(Sizes, ConnectingSignOverWindows,
    testing::Combine(
        testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
        testing::Values("en", "fr")),
    [](const auto& info) {
        const glm::ivec2 size = std::get<0>(info.param);
        return fmt::format("{}x{}_{}", size.x, size.y, std::get<1>(info.param));
    });

}  // namespace
