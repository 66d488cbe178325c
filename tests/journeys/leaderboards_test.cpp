/*
 * Checks the leaderboard screen against a test server whose answers can be replaced or delayed for
 * each path. A board asks the server when it is opened or when a tab is chosen, so a test sets up
 * its answers first, then opens the board, then reads the rows. Requests are counted by path,
 * which shows when a board was taken from memory and when it was fetched again. The helpers count
 * places from 1, as the player sees them, and turn them into the cells' indices.
 */
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "client/data/model/heroes/ability.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "tests/support/journey_test.h"
#include "ui/battle/rewards/card_cell_widget.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/social/leaderboards/leaderboard_scrollview_controller.h"

using UI::LeaderboardType;

// The two paths are shared by setting up an answer and counting its requests; a typing error in
// one of them would make both miss the same board.
class LeaderboardsTest : public JourneyTest {
protected:
    static constexpr auto GlobalUsers = "/leaderboards/global/user";
    static constexpr auto LocalUsers = "/leaderboards/local/user";

    void SetUp() override { StartInHub(); }

    // The type decides both which window is loaded and what it is told to show, so the two must
    // agree. The half second gives the first answer time to arrive; a test that stalls the server
    // longer than that sees the loading text instead.
    static Ref<UI::LeaderboardsController> OpenBoards(LeaderboardType type = LeaderboardType::PVP)
    {
        const auto path = type == LeaderboardType::PVP ? "UI/21.0_Leaderboards/21.0_Leaderboards"
                                                       : "UI/23.0_RodevovErez/23.0_RainbowLeaderboards";
        const auto boards = WindowsManager::Open<UI::LeaderboardsController>(path, UILayer::POPUP);
        boards->SetLeaderboardType(type);
        RunFor(0.5);
        return boards;
    }

    // Also serves for buttons that are not tabs, such as CloseButton. The pause lets the answer to
    // a newly chosen board arrive before the caller looks.
    static void Choose(std::string_view tab)
    {
        Tap(tab);
        RunFor(0.5);
    }

    /// Has the next request for the path answered with a result, given in YAML.
    void Answer(std::string path, std::string_view result)
    {
        // Wraps the YAML in the envelope that the client reads: "{top: []}" is sent as {"result":
        // {"top": []}}. It has to be called before the request is made.
        Server().Plan().Replace(path, base::Json::Object({{"result", base::Json::ParseYaml(result, "test")}}).Write());
    }

    // Place 3 is the cell at index 2. The path is looked up below that cell, so equal names in
    // other rows do not get in the way.
    static Ref<SceneObject> Part(int place, std::string_view path)
    {
        return Get<ScrollView>("LeaderboardScrollview/ScrollView")->CellAt(place - 1)->Object()->FindChild(path);
    }

    static Ref<engine::Text> Label(int place, std::string_view path)
    {
        return Part(place, path)->GetComponent<engine::Text>();
    }

    /// The name of the row that shows the player.
    static std::string RowOf(const std::string& nickname)
    {
        // The count comes from the delegate and so covers rows that have no cell on the screen at
        // present; the visibility check below passes over those before their text is read.
        const int rows = Get<ScrollView>("LeaderboardScrollview/ScrollView")->Delegate()->CellCount();
        for (int row = 1; row <= rows; ++row) {
            const std::string name = fmt::format("LeaderboardWidget(Clone)[{}]", row);
            const std::string shown = name + "/PlayerInfoWidget/PlayerUsernameTxt";
            if (IsVisible(shown) && TextOf(shown) == nickname)
                return name;
        }
        // This matches no object, so a tap on the result fails with a telling name.
        return "no row";
    }

    static Ptr<engine::Sprite> PictureOf(std::string_view card)
    {
        return Get<UI::CardCellWidget>(card)->Icon->GetSprite();
    }
};

TEST_F(LeaderboardsTest, EachBoardIsFetchedOnce)
{
    const auto boards = OpenBoards();
    Snapshot("board_players");
    EXPECT_TRUE(TextOf("Ribbon/Title").starts_with("Top Players of Season"));
    EXPECT_EQ(TextOf("UserFixedSlot/PlayerInfoWidget/PlayerUsernameTxt"), ClientManager::Instance()->User()->Nickname);
    // Only the first three places carry an icon; the third and fourth are the two sides of that
    // border.
    EXPECT_TRUE(Part(3, "PositionIcon")->IsActiveSelf());
    EXPECT_FALSE(Part(4, "PositionIcon")->IsActiveSelf());

    Choose("GuildsTab");
    Snapshot("board_guilds");
    EXPECT_TRUE(IsVisible("GuildTrophies"));
    EXPECT_FALSE(IsVisible("UserFixedSlot"));
    // The taps go through guilds worldwide, guilds nearby, players nearby, players worldwide and
    // guilds worldwide again. With the board opened at the start, each of the four is shown at
    // least once and both global ones twice, yet each path may be asked only once.
    for (const char* tab : {"GlobalButton", "LocalButton", "PlayersTab", "GlobalButton", "GuildsTab"})
        Choose(tab);
    for (const char* path : {GlobalUsers, LocalUsers, "/leaderboards/global/guild", "/leaderboards/local/guild"})
        EXPECT_EQ(RequestsTo(path).Count(), 1) << path;

    // Friends is chosen by calling the tab's handler with the mode's number, not by a tap.
    boards->OnTabButtonClick(static_cast<int>(UI::LeaderboardsController::LeaderboardMode::Friends));
    EXPECT_EQ(TextOf("Ribbon/Title"), "Friends");
    EXPECT_TRUE(IsVisible("NoLeaderboardInfoText"));
}

// Movement is the difference between two fetches, so the board is opened twice. The player goes
// from 3 to 1 and rises by 2, Ash falls from 1 to 3, and Bo stays at 2.
TEST_F(LeaderboardsTest, RowsShowHowTheyMovedAndWhichIsThePlayers)
{
    const std::string me = ClientManager::Instance()->User()->Nickname;
    // The quotes keep a nickname with YAML's special characters, or one that looks like a number,
    // a plain string. A row counts as the player's when its id is this nickname.
    Answer(GlobalUsers, "{top: [{id: Ash, rank: 1}, {id: Bo, rank: 2}, {id: '" + me + "', rank: 3}]}");
    OpenBoards();
    // Closing ends the board's memory of what it fetched; without it the second answer would never
    // be asked for.
    Choose("CloseButton");
    Answer(GlobalUsers, "{top: [{id: '" + me + "', rank: 1}, {id: Bo, rank: 2}, {id: Ash, rank: 3}]}");
    OpenBoards();
    Snapshot("board_moved");

    EXPECT_EQ(Label(1, "ProgressIcon/ProgressNumber")->PlainText(), "2");
    EXPECT_EQ(Label(1, "ProgressIcon/ProgressNumber")->GetColor(), engine::Theme::FindColor("good"));
    EXPECT_EQ(Label(3, "ProgressIcon/ProgressNumber")->GetColor(), engine::Theme::FindColor("bad"));
    for (int place = 1; place <= 3; ++place) {
        // Only Bo, in place 2, has not moved. The coloured layer in the next line marks the
        // player's own row, now in place 1.
        EXPECT_EQ(Part(place, "ProgressIcon/EqualIcon")->IsActiveSelf(), place == 2);
        EXPECT_EQ(Part(place, "ColorLayer")->IsActiveSelf(), place == 1);
    }
}

TEST_F(LeaderboardsTest, ALateAnswerLeavesTheChosenBoardAloneAndAnEmptyOneIsAskedForAgain)
{
    // The global answer takes 3 seconds. The board is still loading after the half second of
    // OpenBoards, and the answer comes during the 4 seconds below, when the local board is already
    // chosen.
    Server().Plan().Stall(GlobalUsers, 3);
    Answer(LocalUsers, "{top: []}");
    OpenBoards();
    EXPECT_EQ(TextOf("NoLeaderboardInfoText"), "Loading…");
    Choose("LocalButton");
    RunFor(4);
    Snapshot("board_empty");
    // The late global rows must not replace this text, nor bring back the player's fixed slot.
    EXPECT_EQ(TextOf("NoLeaderboardInfoText"), "There are no standings from your part of the world just now.");
    EXPECT_FALSE(IsVisible("UserFixedSlot"));

    // The late answer was kept for its own board: the slot is there at once, and the count below
    // stays at 1.
    Choose("GlobalButton");
    EXPECT_TRUE(IsVisible("UserFixedSlot"));
    // An empty answer is not remembered, so this second visit makes a second request.
    Choose("LocalButton");
    EXPECT_EQ(RequestsTo(GlobalUsers).Count(), 1);
    EXPECT_EQ(RequestsTo(LocalUsers).Count(), 2);
}

TEST_F(LeaderboardsTest, TheEventsRowsShowWaveAndTime)
{
    // The time is in seconds: 3725 = 1 × 3600 + 2 × 60 + 5, shown as 01h:02m:05s.
    Answer("/leaderboards/global/user/rainbow", "{top: [{id: Ash, rank: 1, level: 12, wave: 7, time: 3725}]}");
    OpenBoards(LeaderboardType::RAINBOW_ROAD);
    Snapshot("board_event");
    EXPECT_EQ(TextOf("WaveText"), "Wave 7");
    EXPECT_EQ(TextOf("EventTimeText"), "01h:02m:05s");
    Choose("GuildsTab");
    EXPECT_EQ(RequestsTo("/leaderboards/global/guild/rainbow").Count(), 1);
}

TEST_F(LeaderboardsTest, ARowWhoseAnswerIsEmptyShowsTheErrorAndNoPopup)
{
    Answer(GlobalUsers, "{top: [{id: Ash, rank: 1}]}");
    // The guilds' rows come under "leaderboard", where the players' come under "top".
    Answer("/leaderboards/global/guild", "{leaderboard: [{id: Kettle Crew, rank: 1}]}");
    OpenBoards();
    for (const auto& [tab, path, popup] : {
             std::tuple{"PlayersTab", "/user/loadout", "20.1.3_PlayerProfile"},
             std::tuple{"GuildsTab", "/guild/info", "20.1.2.1.2_GuildInfoPopup"},
         }) {
        Choose(tab);
        // Nothing can be shown in either case: the first answer has no result at all, the second
        // has one without content.
        for (const char* answer : {"{}", R"({"result": {}})"}) {
            Server().Plan().Replace(path, answer);
            // Both tabs have their own kind of row. The string_view matters, since comparing two
            // plain character pointers would compare addresses and not text.
            Tap(std::string(tab == std::string_view("PlayersTab") ? "LeaderboardWidget" : "LeaderboardWidgetGuild")
                + "(Clone)");
            RunFor(1);
            EXPECT_FALSE(IsVisible(popup)) << path << " " << answer;
            EXPECT_TRUE(IsVisible("GenericPopupDialogue")) << path << " " << answer;
            // A missing popup has been reported just above; the check avoids a failed tap on top
            // of it. One that is there has to be closed, or it would cover the row in the next
            // round.
            if (IsVisible("GenericPopupDialogue")) {
                Snapshot("board_empty_answer");
                Tap("Buttons/First");
            }
            RunFor(0.5);
            // The waiting sign must go after a failure as well, or it would stay over the board.
            EXPECT_FALSE(IsVisible("default_throbber"));
        }
    }
}

TEST_F(LeaderboardsTest, ARivalsRowOpensTheirProfileWithTheirHeroAndTheCardsThatTheyPlay)
{
    // Most expectations are read from the server's own row, so a change to the rival's level,
    // trophies or hero needs no change here. The guild's name and rank are written out below.
    const base::Json rival = Server().Data().Row("rivals", "rival_weir");
    const auto hero = Tables()->Characters->FindByPK(rival["hero"].AsString());
    OpenBoards();
    Tap(RowOf(rival["nickname"].AsString()));
    Wait("20.1.3_PlayerProfile");
    RunFor(0.5);
    Snapshot("profile_rival");
    EXPECT_FALSE(IsVisible("GenericPopupDialogue"));
    // The profile splits the nickname into two labels, which must add up to the whole again.
    EXPECT_EQ(TextOf("NicknameFirst") + TextOf("NicknameLast"), rival["nickname"].AsString());
    EXPECT_EQ(TextOf("UserLevel"), rival["level"].AsText());
    EXPECT_EQ(TextOf("Figures/Trophies/Value"), rival["trophies"].AsText());
    EXPECT_EQ(TextOf("Guild/Names/GuildName"), "Keepers of the Bell");
    EXPECT_EQ(TextOf("GuildStatus"), "Leader");
    EXPECT_EQ(TextOf("CharDisplayController/CharacterName"), hero->GetLocalizedName());

    // Goes from a card's ID through its table row to its sprite, to be compared with the picture
    // that the profile shows.
    const auto iconOf = [](const std::string& card) {
        return UIManager::LoadSprite(Ability::ValueOf(Tables()->Abilities->FindByPK(card), 1)->IconPath(), true);
    };
    EXPECT_EQ(PictureOf("InnateAbility"), iconOf(hero->BaseAbility));
    for (int slot = 1; slot <= 6; ++slot) {
        const std::string card = fmt::format("Equipped/Card{}", slot);
        // Beside the innate card, a rival plays four.
        const bool isPlayed = slot <= 4 && slot <= hero->AbilityIDs.Count();
        // Stops the test here, because the picture of a card that is not shown could not be
        // compared.
        ASSERT_EQ(IsVisible(card), isPlayed) << card;
        if (isPlayed)
            EXPECT_EQ(PictureOf(card), iconOf(hero->AbilityIDs[slot - 1])) << card;
    }
    for (int slot = 1; slot <= 2; ++slot) {
        // A companion made only for its picture: nothing but the ID is set before the icon's path
        // is asked for.
        const auto companion = New<Companion>();
        companion->ID = rival["companions"][slot - 1].AsString();
        EXPECT_EQ(PictureOf(fmt::format("Companions/Slots/Companion{}", slot)),
            UIManager::LoadSprite(companion->IconPath(), true));
    }
}
