/*
 * Plays the card book as a player would, with taps and drags, and checks what it leaves in the
 * client's model, on the screen and after a restart. Gifts are put on the server first and the
 * client is then restarted, so the tests start from state that came in with a sign-in. From the
 * hub most of them open the book, reach cards by id in the book or the tray, and read the result
 * from CharacterManager or from the texts on show. A second fixture repeats the layout checks at
 * several window sizes, which have to be set before the hub starts.
 */
#include "app/modes/main_mode_config.h"
#include "client/data/localization/localize.h"
#include "core/components/progress_bar.h"
#include "engine/assets/content_index.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "sandbox/call.h"
#include "sandbox/json_tools.h"
#include "tests/support/book_play.h"
#include "tests/support/campaign_test.h"
#include "tests/support/expected_error.h"
#include "tests/support/text_sizes.h"
#include "ui/battle/cards/ability_card_button.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

// Sefa() looks the hero up afresh at each call, so an expectation that follows ComeBackLater()
// reads what CharacterManager holds by then and not an object kept from before the restart.
class Spellbook : public CampaignTest, public BookPlay {
public:
    /// Starts a player who has been given those things.
    void StartWith(const OrderedMap<std::string, int>& gifts)
    {
        // The order matters: the hub brings up the player whom the server call then edits, and the
        // restart at the end lets the client load the gifts. Without that last step a test would
        // depend on the running client noticing a change made on the server.
        StartInHub();
        OnServer([&](sandbox::Call& call) {
            for (const auto& [key, quantity] : gifts)
                call.Me().Grant(key, quantity);
        });
        ComeBackLater();
    }

    // Returns once the hub is up again. Tests call it a second time after their changes, to tell
    // what was kept from what merely stood in the client's memory.
    void ComeBackLater()
    {
        Restart();
        SignIn();
        WaitForMode(GameModeType::MainMode);
    }

    // Has to be called from the hub, where the button is. The extra second after the mode change
    // gives the book time to settle before cards are tapped or carried.
    static void OpenBook()
    {
        Tap("AbilitiesButton");
        WaitForMode(GameModeType::BookMode);
        RunFor(1);
    }

    static Ptr<Character> Sefa() { return CharacterManager::Instance()->GetCharacterByID("dizuzir"); }

    /// The place in the open card's list of locations that names this chapter.
    static Ref<SceneObject> Location(std::string_view chapter)
    {
        // Needs an open card popup, since the tab belongs to it. The list is searched after a
        // short wait, and the label has to match the whole chapter name; the first match wins.
        Tap("LocationTabButton");
        RunFor(0.2);
        for (const Ref<engine::Text>& label :
            Find("CardLocationsController")->GetComponentsInChildren<engine::Text>()) {
            if (label->GetText() == chapter)
                return label->Object();
        }
        // Callers tap or press the result straight away, so a missing chapter ends the test here
        // with its name instead of handing them a null.
        throw base::Error("No location names " + std::string(chapter));
    }
};

TEST_F(Spellbook, ACardDraggedIntoTheTrayIsStillThereAfterARestart)
{
    StartWith({{"dizuzir_lamplightwaltz", 1}, {"comp_burr", 1}, {"comp_tallow", 1}, {"comp_sorrel", 1}});
    List<std::string> expected = Sefa()->Selected;
    OpenBook();
    Snapshot("book");

    Carry(InBook("dizuzir_lamplightwaltz"), InTray("dizuzir_backalleyblades")).Lift();
    // The gifts above hold no dizuzir_thousandmoths, which makes it the card that is not owned.
    // Its target is the slot that takes another card a few lines on, so the refusal is due to the
    // card carried and not to the slot.
    Carry(InBook("dizuzir_thousandmoths"), InTray("dizuzir_wingdust")).Lift();
    EXPECT_EQ(Sefa()->Selected, expected) << "the innate card stays, and a card that is not owned cannot be dragged";

    // The finger is kept in a variable so that the picture can be taken in mid-drag; the drop
    // happens at Lift().
    Finger finger = Carry(InBook("dizuzir_lamplightwaltz"), InTray("dizuzir_wingdust"));
    Snapshot("book_drag");
    finger.Lift();
    // The replacement is made in place, so the comparison also demands that the new card takes the
    // very position of the old one and that the rest keep their order.
    std::ranges::replace(expected, "dizuzir_wingdust", "dizuzir_lamplightwaltz");
    EXPECT_EQ(Sefa()->Selected, expected);
    RunFor(0.1);

    Tap("CompanionTabButton");
    RunFor(1);
    Snapshot("book_companions");
    Carry(InBook("comp_sorrel"), InTray(Sefa()->SelectedCompanions[0])).Lift();
    Tap("AcceptButton");
    WaitForMode(GameModeType::MainMode);
    EXPECT_EQ(RequestsTo("/character/ability/select").Count(), 1) << "only a changed hero is sent";

    // Both swaps, the ability and the companion, have to come back with the new sign-in.
    ComeBackLater();
    EXPECT_EQ(Sefa()->Selected, expected);
    EXPECT_EQ(Sefa()->SelectedCompanions[0], "comp_sorrel");
}

TEST_F(Spellbook, AnUpgradedCardKeepsItsLevelAfterARestart)
{
    // The gifts pay for exactly three upgrades, as the button's label shows. One is taken singly
    // and the label falls to x2; those two follow together, so the card goes from level 1 to 2 and
    // then to 4, with 2 duplicates left over.
    StartWith({{"dizuzir_sparkdart", 16}, {"sc", 1000}, {"xp", 260}});
    OpenBook();
    TapOn(InBook("dizuzir_sparkdart"));
    Snapshot("card_popup");
    EXPECT_EQ(TextOf("UpgradeAll"), "Upgrade x3");
    Tap("LocationTabButton");
    RunFor(0.3);
    Snapshot("card_locations");
    Tap("DescriptionTabButton");

    Tap("UpgradeOnce");
    RunFor(1.1);
    Snapshot("card_upgrading");
    // The label is read once the button takes taps again, when the first upgrade has run its
    // course; the next line but one taps it.
    WaitUntilTappable("UpgradeAll");
    EXPECT_EQ(TextOf("UpgradeAll"), "Upgrade x2");
    Tap("UpgradeAll");
    RunFor(0.2);
    Tap("CloseButton");
    WaitUntilGone("CardContainer");
    // Reads the label on the tray's own card before any restart: the book has to show the new
    // level by itself when the popup closes.
    EXPECT_EQ(
        InTray("dizuzir_sparkdart")->FindDescendant("LevelText")->GetComponent<engine::Text>()->GetText(), "Lv 4");

    ComeBackLater();
    EXPECT_EQ(Sefa()->GetAbilityFromId("dizuzir_sparkdart")->Level, 4);
    EXPECT_EQ(Sefa()->GetAbilityFromId("dizuzir_sparkdart")->Accumulated, 2);
}

TEST_F(Spellbook, AnUpgradeThatRaisesTheTeamLevelEndsInItsPopup)
{
    // The essence granted leaves the team below its next level, and the single upgrade further
    // down is what carries it over.
    StartWith({{"comp_burr", 3}, {"sc", 1000}, {"xp", 129}});
    OpenBook();
    Tap("CompanionTabButton");
    RunFor(1);
    TapOn(InBook("comp_burr"));
    EXPECT_TRUE(IsVisible("CompanionStatsDiplayController")) << "it opens on what the upgrade would add";
    Snapshot("companion_stats");
    Tap("AbilitiesTab");
    RunFor(0.3);
    Snapshot("companion_abilities");

    Tap("UpgradeButton");
    Wait("0.3_TeamLevelUp");
    RunFor(0.1);
    // The popup is on show by now, and whatever held the input during the upgrade must have let
    // go, or the player could not close it.
    EXPECT_FALSE(WindowsManager::Instance()->BlockingInput());
    // The team's bar fills to the brim as the medal lands.
    const Ref<ProgressBar> brim = Get<ProgressBar>("Emblem/Brim");
    EXPECT_LT(brim->BarValue(), 0.2f);
    // Taken early, just after the popup appears, to be compared with the width a second later. The
    // bar's value and the drawn foreground are checked apart, as a value of 1 would not prove that
    // the picture followed.
    const float empty = Find("Brim/Foreground")->GetComponent<engine::RectTransform>()->Size().x;
    RunFor(1);
    EXPECT_FLOAT_EQ(brim->BarValue(), 1);
    EXPECT_FLOAT_EQ(Find("Brim/Foreground")->GetComponent<engine::RectTransform>()->Size().x, brim->Width);
    EXPECT_LT(empty, brim->Width / 4);
    Snapshot("team_level_up");
}

TEST_F(Spellbook, ARefusedUpgradeAndABrokenOffDragLeaveNothingBlocked)
{
    StartWith({{"dizuzir_sparkdart", 2}, {"dizuzir_lamplightwaltz", 1}, {"sc", 1000}, {"xp", 50}});
    OpenBook();
    const List<std::string> before = Sefa()->Selected;
    Finger finger = Carry(InBook("dizuzir_lamplightwaltz"), InTray("dizuzir_wingdust"));
    // Input is withdrawn from the card while the finger still holds it. The lift that follows must
    // then place nothing, although the same drag with input allowed does swap the two cards.
    WidgetOf<AbilityCardDraggableController>("dizuzir_lamplightwaltz")->AllowInput(false);
    finger.Lift();
    RunFor(0.1);
    EXPECT_EQ(Sefa()->Selected, before);
    EXPECT_FALSE(WindowsManager::Instance()->BlockingInput());

    TapOn(InTray("dizuzir_sparkdart"));
    // The failure has to be planned before the tap that sends the request. The server answers with
    // 400, after which the level must still be 1 and the input free again.
    Server().Plan().Fail("/character/ability/level-up", 400);
    Tap("UpgradeButton");
    RunFor(2);
    EXPECT_FALSE(WindowsManager::Instance()->BlockingInput());
    EXPECT_EQ(Sefa()->GetAbilityFromId("dizuzir_sparkdart")->Level, 1);
}

TEST_F(Spellbook, TheArrowsLeafThroughTheHeroesOnANarrowScreen)
{
    // The size is read when the client starts, so it is set before StartInHub().
    Options.Size = {1024, 768};
    StartInHub();
    OpenBook();
    Snapshot("book_4_3");
    EXPECT_FALSE(IsTappable("LeftArrowButton"));
    // The book opens on the first hero, so the count starts at 1: three heroes would take two
    // taps. One tap more would meet an arrow that no longer answers, as the check below the loop
    // demands.
    for (int hero = 1; hero < CharacterManager::Instance()->Characters().Count(); ++hero) {
        Tap("RightArrowButton");
        RunFor(0.1);
    }
    RunFor(1);
    EXPECT_EQ(TextOf("LeftName"), "Pim Cinderglass");
    EXPECT_FALSE(IsTappable("RightArrowButton"));

    Tap("CompanionTabButton");
    RunFor(1);
    Tap("AbilityTabButton");
    RunFor(1);
    // The count runs over the whole scene and not over one page, so widgets left behind by the
    // companions' spread would show in it.
    EXPECT_EQ(engine::FindComponents<AbilityCardDraggableController>().Count(), 8) << "after a spread of six";
}

TEST_F(Spellbook, AHeroWithoutAnInnateCardCanStillBeEquipped)
{
    StartWith({{"dizuzir_lamplightwaltz", 1}});
    // Written into the client's model after the sign-in and before the book opens, so the tray is
    // built from a selection that lacks dizuzir_backalleyblades, the innate card. The swap must
    // still land in the second place, as ElementsAre compares the order too.
    Sefa()->Selected = {"dizuzir_sparkdart", "dizuzir_wingdust"};
    OpenBook();
    Carry(InBook("dizuzir_lamplightwaltz"), InTray("dizuzir_wingdust")).Lift();
    EXPECT_THAT(Sefa()->Selected, testing::ElementsAre("dizuzir_sparkdart", "dizuzir_lamplightwaltz"));
}

TEST_F(Spellbook, ASceneWithoutPagesLeadsBackToTheHub)
{
    // Puts a scene with nothing but a desk under the book's path, before the hub starts. The book
    // then finds no canvas to set its pages on.
    engine::ContentIndex::Add("bundles/Zanth_Book_merged_Bundle/Zanth_Book_merged.scene.yaml", "children: {Desk: {}}");
    StartInHub();
    // Declared before the tap, so that it is in place when the error is raised.
    const ExpectedError error("No canvas object set up in the scene.");
    Tap("AbilitiesButton");
    // The button has to vanish first. Without this wait the next one could be met by the hub that
    // has not been left yet, and the test would end before the broken scene was tried.
    WaitUntilGone("AbilitiesButton");
    WaitUntilTappable("AbilitiesButton");
    EXPECT_FALSE(IsVisible("AcceptButton"));
}

TEST_F(Spellbook, ACardLeadsToTheNodeThatDropsIt)
{
    StartInHub();
    SkipTo("node_1_3");
    OpenBook();
    TapOn(InBook("dizuzir_sparkdart"));
    const Ref<SceneObject> node = Location("Chapter 1");
    for (const Ref<engine::Text>& label : Find("CardLocationsController")->GetComponentsInChildren<engine::Text>())
        EXPECT_NE(label->GetText(), "Chapter 0") << "the tutorial has no map";
    TapOn(node);
    WaitForMode(GameModeType::CampaignMode);
    // Reaching the campaign mode shows just the map; this button shows that the node itself has
    // been opened on it.
    Wait("NextButton");
    EXPECT_FALSE(IsVisible("CardContainer"));
}

TEST_F(Spellbook, ACardBeforeABattleOpensItsNodeOnTheSameMapButNotOnAnotherDifficulty)
{
    StartInHub();
    SkipTo("node_1_4");
    OpenChapter(1);
    // Kept to tell the two cases apart: the first must leave this very object in place, the second
    // must replace it.
    const Ref<SceneObject> map = GameModeManager::Instance()->GameModeObject();
    // Walks from the map through the node and the hero choice to the card's list of locations. It
    // runs twice, so it has to start with the map clear of popups, which is why the first round
    // ends with Back().
    const auto openTheCardsLocation = [] {
        TapNode("node_1_1");
        Tap("NextButton");
        RunFor(1);
        TapOn(WidgetOf<AbilityCardButton>("dizuzir_sparkdart")->Object());
        return Location("Chapter 1");
    };

    TapOn(openTheCardsLocation());
    RunFor(1);
    EXPECT_EQ(TextOf("2.2.5_BattleNode_1/Frame/Ribbon/Title"), "Toadstool Hollow");
    EXPECT_FALSE(IsVisible("CardContainer") || IsVisible("2.2.5_SelectHero"));
    EXPECT_EQ(GameModeManager::Instance()->GameModeObject(), map) << "the node opens on the map on show";
    Back();
    RunFor(1);

    const Ref<SceneObject> location = openTheCardsLocation();
    // As though the map showed the chapter's other difficulty, where that node is not.
    const Ptr<Campaign> shown = CampaignManager::Instance()->CurrentChapter();
    // The place was fetched beforehand, because getting there taps a node of the map as it is. The
    // difficulty is changed just for the press and the lift, and put back before any frames are
    // run here, so the new map loads with the real one.
    shown->Difficulty = 2;
    Finger finger;
    finger.Press(location);
    finger.Lift();
    shown->Difficulty = 1;
    // The mode is the campaign before and after, so waiting for the mode alone would be met by the
    // old map at once. The changed object is what shows that a new map has come.
    RunUntil([&] { return GameModeManager::Instance()->GameModeObject() != map; });
    WaitForMode(GameModeType::CampaignMode);
    Wait("2.2.5_BattleNode_1");
    RunFor(1);
    EXPECT_EQ(TextOf("2.2.5_BattleNode_1/Frame/Ribbon/Title"), "Toadstool Hollow");
    EXPECT_FALSE(IsVisible("CardContainer"));
}

TEST_F(Spellbook, TheLoadoutOfAPlayerAtTheEndOfTheLevelTableShowsAFullBar)
{
    StartInHub();
    // Raises the cap far above what the level table holds, so that the end of the table, level 30,
    // is what stops the hero and not the cap.
    Server().Data().SetConstant("grow_lvl_cap", 100);
    OnServer([](sandbox::Call& call) { call.Me().Grant("xp", 40000); });
    ComeBackLater();
    OpenBook();
    EXPECT_EQ(TextOf("HeroLevelText"), "30");
    EXPECT_EQ(TextOf("ExpProgressBar"), Localize("ID_TOPBAR_MAX_LEVEL"));
}

TEST_F(Spellbook, TheStripBeforeABattleShowsOnlyTheChosenHerosCompanions)
{
    StartWith({{"comp_burr", 1}, {"comp_tallow", 1}});
    // One companion here against at least two for the hero shown first: switching heroes has to
    // take Companion2 off the strip, not just fill it anew.
    CharacterManager::Instance()->GetCharacterByID("scarecrow")->SelectedCompanions = {"comp_burr"};
    OpenChapter(1);
    TapNode("node_1_1");
    Tap("NextButton");
    RunFor(1);
    Snapshot("hero_strip");
    EXPECT_TRUE(IsVisible("Companion2"));

    Tap("SelectCharacterButton[2]");
    RunFor(0.1);
    EXPECT_EQ(CharacterManager::Instance()->SelectedCharacter()->ID, "scarecrow");
    EXPECT_FALSE(IsVisible("Companion2"));
    EXPECT_EQ(Find("TopAbilitiesContainer")->ChildCount(), 3);
}

/// On the screens of every shape, from the smallest to the widest.
class SpellbookOnScreen : public Spellbook, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// Starts a player far into the game, whose hero's cards stand at a high level with enough duplicates and
    /// essence for the next, so that each shows its power with the gain of an upgrade: the widest numbers a card has.
    ///
    /// The prism shop sells nothing but the companion with the longest name, so that its card wears "In store" above a
    /// name on two lines: drawn by chance, the shop's stock met that card only now and then.
    void StartSeasoned()
    {
        // The row is read, given new entries and written back, so its other fields stay as they
        // were. This comes before the hub starts, so that no stock is drawn from the old entries.
        base::Json pool = Server().Data().Row("pools", "prism_shop");
        pool.Set("entries", base::Json::ParseYaml("[{k: comp_hart, v: 1, price: 100}]", "test"));
        Server().Data().SetRow("pools", pool);
        StartInHub();
        OnServer([](sandbox::Call& call) {
            for (const std::string card : {"dizuzir_backalleyblades", "dizuzir_sparkdart", "dizuzir_wingdust",
                     "dizuzir_duskcloak", "dizuzir_snuffout", "dizuzir_warmwick", "dizuzir_lamplightwaltz"}) {
                call.Me().Grant(card, 400);
                // The grant has to come first: it sees to it that the card is among the hero's
                // abilities, where FindBy then looks for it by id. The level is set directly,
                // without any upgrade being played.
                sandbox::FindBy(call.Me().Hero("dizuzir").Edit("abilities"), "id", card)->Set("level", 10);
            }
            call.Me().Grant("comp_burr", 1);
            call.Me().Grant("comp_tallow", 1);
            call.Me().Grant("sc", 100000);
            call.Me().Grant("xp", 20000);
        });
        ComeBackLater();
    }

    /// Has every text on the screen measure how large it stands, as a drawn frame does, and the layout follow: the
    /// tests draw no frames of their own.
    static void MeasureAsDrawn()
    {
        // Reaches just the graphics that are drawn at the moment of the call, so the tests call it
        // again once another page or popup has opened.
        for (const engine::DrawnGraphic& drawn : engine::DrawnGraphics()) {
            if (const auto* text = dynamic_cast<const engine::Text*>(drawn.Drawn.Get()))
                text->Layout();
        }
        RunFor(0.1);
    }
};

TEST_P(SpellbookOnScreen, TheTrayLiesWholeInsideTheWindowWithTheHintBesideIt)
{
    Options.Size = GetParam();
    StartInHub();
    OpenBook();
    Snapshot(fmt::format("book_{}x{}", GetParam().x, GetParam().y));
    // Half a pixel of slack on each side absorbs rounding: in a window 1024 wide, a right edge at
    // 1024.4 passes and one at 1025 fails. GetParam() is static, so the lambda needs no capture.
    const auto inside = [](const engine::Rect& rect) {
        return rect.x >= -0.5f && rect.y >= -0.5f && rect.Max().x <= GetParam().x + 0.5f
            && rect.Max().y <= GetParam().y + 0.5f;
    };
    const engine::Rect tray = engine::ScreenRectOf(Find("Tray"));
    EXPECT_TRUE(inside(tray)) << fmt::format("the tray {} {} {} {}", tray.x, tray.y, tray.width, tray.height);

    ASSERT_TRUE(IsVisible("Hint"));
    const Ref<engine::Text> hint = Find("Hint")->GetComponent<engine::Text>();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->PlainText(), Localize("ID_7_1_1_HINT"));
    // The hint is checked line by line, because one box around a wrapped text would also cover the
    // empty space beside its short lines. An empty list would let the loop below pass without a
    // check, hence the assertion.
    const List<engine::Rect> lines = engine::ScreenLinesOf(*hint);
    ASSERT_FALSE(lines.IsEmpty());
    // The desk's lamp shines from beyond the book's right edge, its glow where the desk's model stands it: the words
    // stand clear of that glow, and of the window's edge by as much as the buttons above and below them.
    const Ref<engine::Camera> camera = engine::ScreenCameraFor(*Find("Desk"));
    ASSERT_TRUE(camera);
    // The centre is given in the desk's own space and turned into world space before it is
    // projected, so the glow follows the desk at any window size. An empty rectangle would make
    // the overlap check meaningless, so it is ruled out next.
    const engine::Rect glow = camera->ScreenRectOf({Find("Desk")->TransformPoint({5.7f, 0.18f, -0.85f}), Vec3(0.9f)});
    ASSERT_FALSE(glow.IsEmpty());
    const float edge = engine::DrawnRectOf(Find("ShopButton")).Max().x;
    for (const engine::Rect& line : lines) {
        EXPECT_TRUE(inside(line));
        EXPECT_FALSE(line.Overlaps(glow)) << fmt::format("the words {} {} {} {} lie over the lamp's glow {} {} {} {}",
            line.x, line.y, line.width, line.height, glow.x, glow.y, glow.width, glow.height);
        EXPECT_LE(line.Max().x, edge + 0.5f)
            << fmt::format("the words reach to {}, the shop to {}", line.Max().x, edge);
        for (const std::string_view other : {"Tray", "AcceptButton", "ShopButton"})
            EXPECT_FALSE(line.Overlaps(engine::DrawnRectOf(Find(other)))) << "The hint lies over " << other;
    }
}

TEST_P(SpellbookOnScreen, EveryWordOfTheBookTheTrayAndTheHeroChoiceReads)
{
    Options.Size = GetParam();
    // Goes into the picture names, so that the runs at different sizes do not write over one
    // another.
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    StartWith({{"comp_burr", 1}, {"comp_tallow", 1}});
    OpenBook();
    Snapshot("book_words_" + size);
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << "the hero's cards";
    Tap("CompanionTabButton");
    RunFor(1);
    Snapshot("book_companions_" + size);
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << "the companions";

    // Leaves the book by way of the mode manager, without accepting anything, since the chapter is
    // opened from the hub.
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainModeConfig>(), {}, true);
    WaitForMode(GameModeType::MainMode);
    OpenChapter(1);
    TapNode("node_1_1");
    Tap("NextButton");
    RunFor(1);
    Snapshot("hero_choice_" + size);
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << "the hero choice";
}

/// One line for each tag of a card ("Equipped", "New", "In store") that shows and stands less than a few pixels clear
/// of the card's cost or its rarity gem, or over one: the tag's path, and what it meets.
List<std::string> TagsAgainstTheCardsMarks()
{
    // Less than this between them, and the two read as one shape.
    constexpr float Clear = 3;
    List<std::string> near;
    // The search starts from the words and takes the parent of each as its tag, so a tag is found
    // wherever its card hangs.
    for (const Ref<engine::Text>& text : engine::FindComponents<engine::Text>()) {
        const Ref<SceneObject> tag = text->Object()->Parent();
        if (!tag || !text->Object()->IsActiveInHierarchy()
            || !List<std::string>{"EquippedContainer", "NewLabelObj", "InStoreBanner"}.Contains(tag->Name()))
            continue;
        const engine::Rect plate = engine::DrawnRectOf(tag);
        // The plate is widened on all sides, so that a plain overlap test also catches a near
        // miss. A plate from x 100 to 140 becomes 97 to 143, and a gem that begins at 142 is
        // reported though the two do not touch.
        const engine::Rect around{plate.x - Clear, plate.y - Clear, plate.width + 2 * Clear, plate.height + 2 * Clear};
        for (const std::string_view mark : {"Body/Cost", "Body/RarityGem"}) {
            // The mark is looked up from the tag's parent, so a tag is measured against its own
            // card and not its neighbours. A card that lacks the mark, or hides it, is passed
            // over.
            const Ref<SceneObject> shape = tag->Parent()->FindChild(mark);
            if (shape && shape->IsActiveInHierarchy() && around.Overlaps(engine::DrawnRectOf(shape)))
                near.Add(fmt::format("{} meets {}", tag->Path(), mark));
        }
    }
    return near;
}

TEST_P(SpellbookOnScreen, EveryCardsTagHoldsItsWordClearOfTheCostAndTheGem)
{
    Options.Size = GetParam();
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    const std::initializer_list<std::string_view> plates{"EquippedContainer", "InStoreBanner", "NewLabelObj",
        "AbilityProgressBar", "NameScroll", "LevelRow", "PowerRow", "PowerTextAnimation"};
    // The seasoned player matters here: level 10 cards with an upgrade waiting carry the longest
    // numbers, which are the likeliest to leave their plates.
    StartSeasoned();
    OpenBook();
    MeasureAsDrawn();
    Snapshot("book_tags_" + size);
    EXPECT_THAT(TextsOutsideTheirPlates(plates), testing::IsEmpty()) << "the hero's cards";
    EXPECT_THAT(TagsAgainstTheCardsMarks(), testing::IsEmpty()) << "the hero's cards";
    Tap("CompanionTabButton");
    RunFor(1);
    MeasureAsDrawn();
    Snapshot("book_companion_tags_" + size);
    EXPECT_THAT(TextsOutsideTheirPlates(plates), testing::IsEmpty()) << "the companions";
    EXPECT_THAT(TagsAgainstTheCardsMarks(), testing::IsEmpty()) << "the companions";

    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainModeConfig>(), {}, true);
    WaitForMode(GameModeType::MainMode);
    OpenChapter(1);
    TapNode("node_1_1");
    Tap("NextButton");
    RunFor(1);
    MeasureAsDrawn();
    Snapshot("hero_choice_tags_" + size);
    EXPECT_THAT(TextsOutsideTheirPlates(plates), testing::IsEmpty()) << "the hero choice";
    EXPECT_THAT(TagsAgainstTheCardsMarks(), testing::IsEmpty()) << "the hero choice";
}

TEST_P(SpellbookOnScreen, NoTwoWordsRunIntoEachOther)
{
    Options.Size = GetParam();
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    StartSeasoned();
    OpenBook();
    MeasureAsDrawn();
    Snapshot("book_rows_" + size);
    EXPECT_THAT(TextsThatRunIntoEachOther(), testing::IsEmpty()) << "the hero's cards";
    TapOn(InBook("dizuzir_sparkdart"));
    RunFor(1);
    MeasureAsDrawn();
    Snapshot("book_card_" + size);
    // With a popup open the search is limited to it, since the book's words still lie behind and
    // would seem to run into those in front.
    EXPECT_THAT(TextsThatRunIntoEachOther(Find("7.3.1_CardView")), testing::IsEmpty()) << "the card's details";
    Tap("LocationTabButton");
    RunFor(0.3);
    MeasureAsDrawn();
    EXPECT_THAT(TextsThatRunIntoEachOther(Find("7.3.1_CardView")), testing::IsEmpty()) << "where to find the card";
    Tap("CloseButton");
    WaitUntilGone("CardContainer");
    Tap("CompanionTabButton");
    RunFor(1);
    MeasureAsDrawn();
    Snapshot("book_companion_rows_" + size);
    const Ref<SceneObject> inStore = InBook("comp_hart")->FindDescendant("InStoreBanner");
    // Guards the case the shop was prepared for: if the banner did not show, the check on the next
    // line could pass without having met the crowded card.
    ASSERT_TRUE(inStore && inStore->IsActiveInHierarchy()) << "the Lantern Hart is sold in the prism shop";
    EXPECT_THAT(TextsThatRunIntoEachOther(), testing::IsEmpty()) << "the companions";
    TapOn(InBook("comp_burr"));
    RunFor(1);
    MeasureAsDrawn();
    Snapshot("book_companion_card_" + size);
    EXPECT_THAT(TextsThatRunIntoEachOther(Find("17.3.3_CompanionCardView")), testing::IsEmpty())
        << "the companion's details";
    // Each ability's name and target share its heading.
    EXPECT_THAT(TextsOutsideTheirPlates({"Heading"}), testing::IsEmpty()) << "the companion's abilities";
    Tap("CloseButton");
    WaitUntilGone("CardContainer");

    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainModeConfig>(), {}, true);
    WaitForMode(GameModeType::MainMode);
    OpenChapter(1);
    TapNode("node_1_1");
    Tap("NextButton");
    RunFor(1);
    MeasureAsDrawn();
    Snapshot("hero_choice_rows_" + size);
    EXPECT_THAT(TextsThatRunIntoEachOther(Find("2.2.5_SelectHero")), testing::IsEmpty()) << "the hero choice";
}

// The four parameterised tests run at each of the four sizes, which makes sixteen runs. The last
// argument builds the suffix of a run's name, such as 1280x720; GoogleTest accepts letters, digits
// and underscores there, so the sides are joined by an x.
INSTANTIATE_TEST_SUITE_P(Sizes, SpellbookOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
