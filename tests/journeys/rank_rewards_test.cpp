/*
 * Checks the windows that list prizes by place, for an event and for the arena's season, and then
 * a single season row on its own. The window tests switch tabs and read the rows back from the
 * scroll view as text, icon, alignment and items. The event's window is opened directly, the
 * arena's through its lobby, and both use the same controller with a different rewards type.
 * Helpers that open or switch something run the game on for a moment, because the rows are read
 * right afterwards.
 */
#include "app/modes/pvp_mode.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/progress/campaigns.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/expected_error.h"
#include "tests/support/journey_test.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/event/rodevov_erez_rewards_controller.h"
#include "ui/screens/social/leagues/pvp_season_reward_cell_controller.h"

namespace {

namespace CM = ConstantsManager::CM;
using testing::ElementsAre;
using Row = RodevovErezRewardsController::Config;

/// What a row shows: its place text, whether its place icon is up, and how its text is aligned.
struct Shown {
    std::string Text;
    bool Icon = false;
    engine::Alignment Align = engine::Alignment::Center;
    // Lets a test compare text, icon and alignment in one expectation.
    bool operator==(const Shown&) const = default;
    // Used by the test library when an expectation fails, so that the message reads like "1" with
    // icon, followed by the alignment's name, instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Shown& shown)
    {
        return out << '"' << shown.Text << '"' << (shown.Icon ? " with icon" : "") << " " << EnumName(shown.Align);
    }
};

// The helpers find the scroll view by its name on screen, so a prize window has to be open before
// rows are read.
class RankRewards : public JourneyTest {
protected:
    static Ref<RodevovErezRewardsController> OpenEventPrizes()
    {
        const auto window = WindowsManager::Open<RodevovErezRewardsController>(
            CM::RAINBOW_ROAD_REWARDS_SCREEN_TEMPLATE, UILayer::POPUP);
        RunFor(0.5);
        return window;
    }

    // Returns once the prizes button takes taps, so a caller may tap it at once. The hub must have
    // been started before.
    static void EnterLobby()
    {
        GameModeManager::Instance()->SetMode(GameModeType::PVPMode, New<PVPMode::Config>(), {}, true);
        RunFrames(2);
        WaitForMode(GameModeType::PVPMode);
        WaitUntilTappable("PrizesButton");
    }

    // Serves the solo and guild tabs as well as the choice between ranks and trophies inside the
    // guild tab.
    static void Choose(std::string_view tab)
    {
        Tap(tab);
        RunFor(0.5);
    }

    // Looks the view up on each call, so no cell is kept across a change of tab.
    static Ref<ScrollViewCell> Cell(int index) { return Get<ScrollView>("RewardScrollView")->CellAt(index); }

    static Shown ShownAt(int index)
    {
        const Ref<SceneObject> cell = Cell(index)->Object();
        const auto text = cell->FindChild("PositionText")->GetComponent<engine::Text>();
        // Asks for the icon's own switch, which stays the same even if a parent is hidden.
        return {text->GetText(), cell->FindChild("PositionIcon")->IsActiveSelf(), text->Align()};
    }

    // Reads the first rows up to the count and does not notice further ones; a test that cares
    // about the total checks the cell count itself.
    static List<std::string> Places(int count)
    {
        List<std::string> places;
        for (int index = 0; index < count; ++index)
            places.Add(ShownAt(index).Text);
        return places;
    }

    // Gives the text with its markup, so the sprite tag before the amount is part of what is
    // compared. It suits the event's rows; a season's rows hold item cells instead.
    static std::string Prize(int index)
    {
        return Cell(index)->Object()->FindChild("Prize/RewardsText")->GetComponent<engine::Text>()->GetText();
    }

    /// The item keys in the slots of a season's row, in slot order.
    static List<std::string> Items(int index)
    {
        List<std::string> items;
        for (const Ref<SceneObject>& slot :
            Cell(index)->GetComponent<PVPSeasonRewardCellController>()->RewardContainers) {
            // An empty slot yields no item cell and is passed over, as is a slot that is switched
            // off while still holding one.
            if (const auto item = slot->GetComponentInChildren<ItemCellWidgetController>();
                item && slot->IsActiveSelf())
                items.Add(fmt::format("{} {}", item->Item->GetID(), item->Progress->GetText()));
        }
        return items;
    }
};

TEST_F(RankRewards, TheEventsPrizesShowEachBandOfPlacesForThePlayerAndForTheGuild)
{
    StartInHub();
    const auto prizes = OpenEventPrizes();
    Snapshot("event_prizes_solo");
    EXPECT_EQ(prizes->RewardsType(), RankRewardsType::RAINBOW_ROAD);
    EXPECT_EQ(TextOf("HeaderText"), "Prisms for your own place when the road closes");
    // Asserted, since the rows up to index 4 are read next.
    ASSERT_EQ(prizes->CellCount(), 5);
    using enum engine::Alignment;
    EXPECT_EQ(ShownAt(0), (Shown{"1", true, Center}));
    EXPECT_EQ(ShownAt(2), (Shown{"3", true, Center}));
    // A band of several places has no icon, and its text moves from the centre to the left.
    EXPECT_EQ(ShownAt(3), (Shown{"4 - 10", false, Left}));
    EXPECT_EQ(ShownAt(4), (Shown{"11+", false, Left}));
    EXPECT_EQ(Prize(0), R"(<sprite="currency" index=4> 500)");
    // The choice between ranks and trophies belongs to the arena's guild prizes.
    EXPECT_FALSE(IsVisible("GuildRewardsButtonGroup"));

    Choose("GuildTabButton");
    Snapshot("event_prizes_guild");
    EXPECT_EQ(TextOf("HeaderText"), "Prisms for every member, by your guild's place");
    EXPECT_EQ(Prize(0), R"(<sprite="currency" index=4> 250)");
    EXPECT_EQ(ShownAt(4), (Shown{"11+", false, Left}));
    // Exactly one of the two tabs may look selected, so both states are checked.
    EXPECT_EQ(Get<UI::ButtonBaseController>("GuildTabButton")->State(), UI::ButtonState::SELECTED);
    EXPECT_EQ(Get<UI::ButtonBaseController>("SoloTabButton")->State(), UI::ButtonState::IDLE);
}

TEST_F(RankRewards, TheArenasPrizesOpenFromItsLobbyWithTheGuildsByRankOrByTrophies)
{
    StartInHub();
    EnterLobby();
    Tap("PrizesButton");
    Wait("RewardScrollView");
    RunFor(0.5);
    Snapshot("season_prizes_solo");
    // The lobby's button opened this window, so the controller is found in the scene rather than
    // returned by a helper.
    const auto prizes = engine::FindComponent<RodevovErezRewardsController>();
    EXPECT_EQ(prizes->RewardsType(), RankRewardsType::PVP);
    // Taken from the client's season data, so the expected header follows whatever season the
    // sandbox runs.
    const int season = PVPSeasonInfo::Current->CurrentSeason;
    EXPECT_EQ(TextOf("HeaderText"), fmt::format("Prizes for your own place at the end of season {}", season));
    EXPECT_THAT(Places(4), ElementsAre("1", "2 - 3", "4 - 10", "11+"));
    EXPECT_TRUE(ShownAt(0).Icon);
    EXPECT_FALSE(ShownAt(1).Icon) << "a band of places has no place icon";
    EXPECT_THAT(Items(0), ElementsAre("hc x300", "comp_hart x3", "evo_pearl_moon x2"));
    EXPECT_THAT(Items(3), ElementsAre("hc x20"));

    Choose("GuildTabButton");
    Snapshot("season_prizes_guild_rank");
    // The header gives way to the two buttons for ranks and trophies.
    EXPECT_FALSE(IsVisible("HeaderText"));
    EXPECT_TRUE(IsVisible("GuildRewardsButtonGroup"));
    EXPECT_EQ(TextOf("RankRewardsButtonText"), "By rank");
    // The dark cover lies on the button that is not chosen; ranks come first, so theirs is clear
    // and the one for trophies is covered.
    EXPECT_FALSE(IsVisible("RankRewardsButtonDarken"));
    EXPECT_TRUE(IsVisible("TrophyRewardsButtonDarken"));
    EXPECT_THAT(Places(4), ElementsAre("1", "2 - 3", "4 - 10", "11+"));
    EXPECT_THAT(Items(0), ElementsAre("hc x100", "sc x3000"));

    Choose("TrophyRewardsButton");
    Snapshot("season_prizes_guild_trophies");
    EXPECT_TRUE(IsVisible("RankRewardsButtonDarken"));
    EXPECT_FALSE(IsVisible("TrophyRewardsButtonDarken"));
    // The most trophies come first, and theirs is the band without an end.
    EXPECT_THAT(Places(4), ElementsAre("700+", "300 - 699", "100 - 299", "1 - 99"));
    EXPECT_THAT(Items(0), ElementsAre("sc x2000"));

    // Left from the trophy list on purpose: the solo tab must bring back its places and header,
    // with nothing of the guild's choice remaining.
    Choose("SoloTabButton");
    EXPECT_FALSE(IsVisible("GuildRewardsButtonGroup"));
    EXPECT_TRUE(IsVisible("HeaderText"));
    EXPECT_THAT(Places(4), ElementsAre("1", "2 - 3", "4 - 10", "11+"));
}

TEST_F(RankRewards, WithoutTrophyPrizesTheGuildTabListsOnlyRanks)
{
    // Set before the client starts, so that it is already in force when the client fetches its
    // data.
    Server().Data().SetConstant("pvp_trophy_rewards_enable", 0);
    StartInHub();
    EnterLobby();
    Tap("PrizesButton");
    Wait("RewardScrollView");
    Choose("GuildTabButton");
    EXPECT_FALSE(IsVisible("GuildRewardsButtonGroup"));
    // With a single list there is nothing to choose, so the header keeps the place that the two
    // buttons would take.
    EXPECT_TRUE(IsVisible("HeaderText"));
    EXPECT_THAT(Places(4), ElementsAre("1", "2 - 3", "4 - 10", "11+"));
    EXPECT_THAT(Items(0), ElementsAre("hc x100", "sc x3000"));
}

TEST_F(RankRewards, ASeasonRowWritesTrophiesInThousandsRoundedUpAndFillsOnlyItsSlots)
{
    StartInHub();
    // Made on the main canvas without a window, so that configurations can be tried which the
    // sandbox's seasons do not contain.
    const auto row = UIManager::Create<PVPSeasonRewardCellController>(
        CM::PVP_SEASON_REWARDS_CELL_TEMPLATE, WindowsManager::Instance()->MainCanvas()->Object());
    // The same row is filled again and again, so each Init also has to overwrite the text and icon
    // left by the one before.
    const auto show = [&](Row config) {
        row->Init(config);
        return row->PositionText->GetText();
    };
    // 1500 is 1.5 thousand and becomes 2K; 2999 becomes 3K.
    EXPECT_EQ(show({.Level = 1500, .LevelTo = 2999, .IsTrophyReward = true}), "2K - 3K");
    // The last band drops its upper end, so the 5000 does not appear.
    EXPECT_EQ(show({.Level = 3000, .LevelTo = 5000, .LastCell = true, .IsTrophyReward = true}), "3K+");
    // One trophy above a full thousand is enough to round up: 1000 stays 1K while 1001 becomes 2K.
    EXPECT_EQ(show({.Level = 1000, .LevelTo = 1001, .IsTrophyReward = true}), "1K - 2K");
    // Below a thousand the numbers are written out.
    EXPECT_EQ(show({.Level = 500, .LevelTo = 999, .IsTrophyReward = true}), "500 - 999");
    EXPECT_EQ(show({.Level = 1500, .LevelTo = 2999}), "1500 - 2999") << "places are never shortened";
    EXPECT_EQ(show({.Level = 7, .LevelTo = 7, .LastCell = true}), "7") << "a single place has no plus";
    // Place 7 is a single place and still shows no icon, whereas place 2 below does.
    EXPECT_FALSE(row->PositionIcon->Object()->IsActiveSelf());
    EXPECT_EQ(show({.Level = 2, .LevelTo = 2}), "2");
    EXPECT_TRUE(row->PositionIcon->Object()->IsActiveSelf());

    // Taken from the row itself, so the counts below hold for any number of slots.
    const int slots = row->RewardContainers.Count();
    KeyValueList many;
    many.Add({.Key = "no_such_item", ._value = "1"});
    // Makes one more known reward than there are slots. With the unknown one in front, three slots
    // would get five rewards.
    for (int reward = 0; reward < slots + 1; ++reward)
        many.Add({.Key = "sc", ._value = std::to_string(100 + reward)});
    {
        // Limited to this block, so the error is expected from the overfull Init and not from the
        // one after it.
        const ExpectedError tooMany("More rewards than available containers.");
        row->Init({.Level = 1, .LevelTo = 1, .SeasonRewards = many});
        RunFor(0.1);
        EXPECT_EQ(tooMany.Count(), 2) << "the unknown item took a slot's place, so two are left over";
    }
    // The unknown item leaves its slot as it was; the others hold one cell each, even after a second Init.
    row->Init({.Level = 1, .LevelTo = 1, .SeasonRewards = {{.Key = "sc", ._value = "5"}}});
    // The earlier cells get a moment to go before the children are counted.
    RunFor(0.1);
    EXPECT_EQ(row->RewardContainers[0]->Children().Count(), 1);
    EXPECT_EQ(row->RewardContainers[0]->GetComponentInChildren<ItemCellWidgetController>()->Progress->GetText(), "x5");
    // These slots held rewards after the overfull Init, so finding them empty shows that the new
    // one clears what it does not fill.
    for (int slot = 1; slot < slots; ++slot)
        EXPECT_TRUE(row->RewardContainers[slot]->Children().IsEmpty()) << slot;
}

}  // namespace
