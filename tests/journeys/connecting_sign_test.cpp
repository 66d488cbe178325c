#include "tests/support/campaign_test.h"
#include "ui/framework/loading/throbber_constants.h"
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
        WindowsManager::ShowThrobber(ThrobberConstants::SERVER_THROBBER_KEY, false);
        RunFor(1);
        Snapshot(fmt::format("connecting_{}_{}x{}", screen, GetParam().x, GetParam().y));
        const engine::Rect sign = RectOf("ConnectionCornerThrobber");
        EXPECT_FALSE(sign.IsEmpty()) << "the sign shows";
        for (const drive::TreeLine& line : Tree(true)) {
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

}  // namespace
