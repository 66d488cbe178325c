/*
 * Plays through the hero screens against a simulated server: figure and previews, evolution,
 * potions, talents, skins and gems. A test sets up its player with StartInHub or StartWith, opens
 * the heroes, taps objects by name and lets time run, then compares what is on show with the hero,
 * the stock held and the requests sent. Refuse turns down the next request to a path, so that a
 * step can be tried once in vain and then again with success. Where a result has to last,
 * ComeBackLater comes before the final readings.
 */
#include "client/data/tables/battle/evolution_data.h"
#include "engine/assets/content_index.h"
#include "engine/scene/frame.h"
#include "engine/ui/text.h"
#include "presentation/render/render_globals.h"
#include "progression/tutorial/ftue_component.h"
#include "sandbox/call.h"
#include "tests/support/finger.h"
#include "tests/support/heroes_test.h"
#include "tests/support/text_sizes.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/gems/character_gem_slot_controller.h"
#include "ui/screens/heroes/management/character_skin_cell_controller.h"
#include "ui/screens/heroes/management/character_view_controller.h"
#include "ui/screens/hub/heroes/select_character_button_controller.h"
#include "ui/screens/hub/heroes/select_item_cell_controller.h"

namespace {

// Enough for the level that the evolve button asks for while it still reads "Evolves at level 5".
constexpr int XpForLevelFive = 440;
/// The experience table ends there, so no row tells what the next level needs.
constexpr int XpForTheTopLevel = 33440;

class HeroManagement : public HeroesTest {
public:
    // Asks for the model anew on each call, so a test sees the new object after a swap. A
    // character view must already be open, since the first one found is used.
    static Ref<SceneObject> Figure() { return engine::FindComponents<CharacterViewController>()[0]->CurrentModel(); }
    // Compares the whole name, so "chr_dizuzir" does not match the figure
    // "chr_dizuzir_evo2(Clone)".
    static bool Shows(const std::string& model) { return Figure()->Name() == model + "(Clone)"; }
    static bool InTheDark() { return RenderGlobals::Instance()->TurnOffCharacterLights(); }
    static Ref<UI::CharacterGemSlotController> Socket(int index)
    {
        return CellAt<UI::CharacterGemSlotController>(index);
    }
    static void PickPotion(int index)
    {
        // The tap goes to the button inside the cell, not to the cell's own object.
        TapOn(CellAt<SelectItemCellController>(index)->Object()->FindChild("SelectButton"));
    }

    static void WaitForInput()
    {
        // A failed assertion ends this helper but not the test that called it, which goes on and
        // is marked as failed.
        ASSERT_TRUE(RunUntil([] { return !WindowsManager::Instance()->BlockingInput(); }));
    }
};

TEST_F(HeroManagement, TheFigureFollowsThePreviewTheStripAndTheFinger)
{
    StartInHub();
    // The figure, the button and the tabs have to work even when the inventory is refused.
    Refuse("/inventory");
    OpenHeroes();
    Snapshot("heroes_evolve");
    EXPECT_TRUE(Shows("chr_dizuzir"));
    EXPECT_EQ(TextOf("EvolveButton"), "Evolves at level 5");
    EXPECT_FALSE(IsTappable("EvolveButton"));

    // Stepping back from the first form wraps round to the last one, evo3; NextEvo from the same
    // form gives evo2.
    TapAndSettle("PreviousEvo");
    Snapshot("heroes_preview");
    EXPECT_TRUE(Shows("chr_dizuzir_evo3"));
    EXPECT_TRUE(InTheDark());
    // Leaving the evolution tab has to put back both the hero's own figure and the lights.
    TapAndSettle("InfoButton");
    Snapshot("heroes_info");
    EXPECT_TRUE(Shows("chr_dizuzir"));
    EXPECT_FALSE(InTheDark());

    Finger finger;
    finger.Press(Vec2{400, 360});
    // Four steps of -10 drag the finger 40 to the left, and the figure has to turn by +40: one
    // degree for each unit, with the sign reversed.
    finger.Move({-10, 0}, 4);
    finger.Lift();
    EXPECT_NEAR(Figure()->LocalEulerAngles().y, 40, 1);

    // Looking at the second hero must not choose it, so the hero is still dizuzir after the way
    // back to the hub.
    TapOn(CellAt<SelectCharacterButtonController>(1)->Object());
    Snapshot("heroes_second");
    Tap("BackButton");
    WaitForMode(GameModeType::MainMode);
    EXPECT_EQ(Hero()->ID, "dizuzir");
}

// Nothing is checked after the shutdown: the test passes if the teardown gets through with a
// preview still on show.
TEST_F(HeroManagement, TheGameEndsWhileALaterEvolutionIsPreviewed)
{
    StartInHub();
    OpenHeroes();
    TapAndSettle("NextEvo");
    EXPECT_TRUE(Shows("chr_dizuzir_evo2"));
    // As at the end of the game, the viewer may go before the tab that would put the hero's own figure back.
    engine::Shutdown();
}

/// On the smallest window and the common ones.
class HeroManagementOnScreen : public HeroManagement, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(HeroManagementOnScreen, EveryTabShowsWholeWordsThatRead)
{
    Options.Size = GetParam();
    // The size goes into the snapshot names, so the runs for different windows do not overwrite
    // each other's pictures.
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    StartInHub();
    OpenHeroes();
    for (const char* tab : {"InfoButton", "EvoButton", "GemButton", "SkillsButton", "SkinsButton"}) {
        TapAndSettle(tab);
        Snapshot(fmt::format("heroes_{}_{}", tab, size));
        EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << tab;
        EXPECT_THAT(TextsThatBreakAWord(), testing::IsEmpty()) << tab;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeroManagementOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(HeroManagement, AHeroEvolvesOnlyWhenTheServerAgrees)
{
    // An evolution costs three pearls, so the fourth shows at the end that the refused try took
    // none: 4 - 3 = 1.
    StartWith({{"xp", XpForLevelFive}, {"evo_pearl_dusk", 4}});
    OpenHeroes();
    Refuse("/character/evolve");
    TapAndSettle("EvolveButton");
    // Long enough for a swap to have shown: when the server agrees, the new figure stands there
    // after 0.7 + 0.65 = 1.35.
    RunFor(2);
    EXPECT_FALSE(IsVisible("0.3_EvoSummary"));
    EXPECT_TRUE(Shows("chr_dizuzir"));

    Tap("EvolveButton");
    // Stops in the middle of the move, while the old figure must still be there; the next stretch
    // passes the swap.
    RunFor(0.7);
    Snapshot("heroes_evolving");
    EXPECT_TRUE(Shows("chr_dizuzir"));
    RunFor(0.65);
    Snapshot("heroes_swapped");
    EXPECT_TRUE(Shows("chr_dizuzir_evo2"));
    Wait("0.3_EvoSummary");
    RunFor(2);
    Snapshot("heroes_evolved");
    // The tabs stay closed under the summary until Continue is tapped.
    EXPECT_FALSE(IsTappable("GemButton"));
    TapAndSettle("Continue");
    EXPECT_EQ(TextOf("UnlockedEvoText"), "Evolution 2");
    EXPECT_TRUE(IsTappable("GemButton"));

    ComeBackLater();
    // The data counts evolutions from zero, so the form shown as "Evolution 2" has level 1.
    EXPECT_EQ(Hero()->GetEvolutionData()->Level, 1);
    EXPECT_EQ(Held("evo_pearl_dusk"), 1);
}

TEST_F(HeroManagement, AHeroWithoutAMoveEvolvesAtOnce)
{
    StartWith({{"xp", XpForLevelFive}, {"evo_pearl_dusk", 3}});
    // Replaces the evolution's move with an empty one before the screen opens. With nothing to
    // play, the new figure is due within 0.5 instead of 1.35.
    engine::ContentIndex::Add("bundles/fx_bundle/Moves/m_dizuzir_upgrade_evo_2.yaml", "children: {}");
    OpenHeroes();
    Tap("EvolveButton");
    RunFor(0.5);
    EXPECT_TRUE(Shows("chr_dizuzir_evo2"));
    Wait("0.3_EvoSummary");
    WaitForInput();
}

TEST_F(HeroManagement, AnExperiencePotionLevelsTheHeroUp)
{
    StartWith({{"xp_potion_large", 1}, {"xp_potion_small", 2}});
    OpenHeroes();
    Tap("InfoButton");
    TapAndSettle("PotionButton");
    Snapshot("heroes_potions");

    // Cell 1 holds the large potion and cell 0 the small one. The large one asks first, and
    // backing out must send nothing.
    PickPotion(1);
    EXPECT_TRUE(IsVisible("GenericPopupDialogue"));
    Back();
    RunFor(1);
    EXPECT_TRUE(RequestsTo("/inventory/potion/use").IsEmpty());

    // A bar that is ahead of the hero must not keep input blocked.
    Get<ProgressBarWidgetController>("Hero/LevelBar")->Set(0.9f);
    Refuse("/inventory/potion/use");
    PickPotion(0);
    // After a refusal input must come free again, and the potion must still be held.
    WaitForInput();
    EXPECT_EQ(Held("xp_potion_small"), 2);

    PickPotion(0);
    Wait("1_CharacterLevelUpNew");
    WaitForInput();
    RunFor(2);
    Snapshot("heroes_level_up");
    EXPECT_EQ(Get<engine::Text>("Medal/LevelText")->GetText(), "2");
    // The experience left over after the level-up counts towards the next level, so the bar is not
    // empty.
    EXPECT_GT(Get<ProgressBarWidgetController>("Experience/LevelBar")->Fraction(), 0);

    ComeBackLater();
    EXPECT_EQ(Hero()->Level, 2);
    EXPECT_EQ(Held("xp_potion_small"), 1);
}

TEST_F(HeroManagement, AHeroAtTheTopLevelKeepsThePotion)
{
    StartWith({{"xp", XpForTheTopLevel}, {"xp_potion_small", 1}});
    OpenHeroes();
    Tap("InfoButton");
    TapAndSettle("PotionButton");
    PickPotion(0);
    Wait("GenericPopupDialogue");
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), "Highest level");
    Back();
    RunFor(1);
    // The popup has to come before any request, or the server could spend a potion that brings
    // nothing.
    EXPECT_TRUE(RequestsTo("/inventory/potion/use").IsEmpty());
    EXPECT_EQ(Held("xp_potion_small"), 1);
}

TEST_F(HeroManagement, ATalentPotionUnlocksATalentAndStaysOnShow)
{
    // Makes a talent out of an existing ability's row by giving it a new id. It has to be in the
    // server's data before the game starts.
    base::Json talent = Server().Data().Row("abilities", "dizuzir_wingdust");
    talent.Set("id", "dizuzir_talent1");
    Server().Data().SetRow("abilities", talent);
    StartWith({{"talent_potion_large", 1}});
    OpenHeroes();
    TapAndSettle("SkillsButton");
    EXPECT_TRUE(IsVisible("NoTalents"));
    EXPECT_FALSE(IsTappable("UsePotionButton"));
    TapAndSettle("ChoosePotionButton");
    PickPotion(0);
    TapAndSettle("CloseButton");
    Tap("UsePotionButton");
    RunFor(3);
    Snapshot("heroes_talents");
    EXPECT_EQ(TextOf("Medal/LevelText"), "1");
    EXPECT_FLOAT_EQ(Get<ProgressBarWidgetController>("LevelBar")->Fraction(), 0.75f);
    EXPECT_EQ(TextOf("Level"), "Level 1");
    // The spent potion stays on show with a count of zero, and the button closes again.
    EXPECT_EQ(TextOf("Potion/Amount"), "x0");
    EXPECT_FALSE(IsTappable("UsePotionButton"));
}

TEST_F(HeroManagement, OnlyAnotherSkinIsSent)
{
    StartInHub();
    // The second skin is added on the server's side, so the player has to come back before the
    // client shows it.
    OnServer([](sandbox::Call& call) { call.Me().Hero("dizuzir").Edit("skins").Add("jack_default"); });
    ComeBackLater();
    OpenHeroes();
    TapAndSettle("SkinsButton");
    // Cell 0 is the skin already worn and the last tap repeats the one before, so just the middle
    // tap may send a request.
    for (const int skin : {0, 1, 1})
        TapOn(CellAt<UI::CharacterSkinCellController>(skin)->Object());
    Snapshot("heroes_skins");
    EXPECT_EQ(RequestsTo("/character/skin/select").Count(), 1);
    EXPECT_EQ(Hero()->SelectedSkin, "jack_default");
}

TEST_F(HeroManagement, AGemIsSocketedAndRemovedForAFee)
{
    StartWith({{"gem_ruby_1", 2}, {"gem_opal_1", 1}, {"sc", 500}});
    const int essence = Essence();
    OpenHeroes();
    TapAndSettle("GemButton");
    // Sockets 0 to 2 are open from the start, while socket 3 names the evolution that opens it.
    EXPECT_FALSE(Socket(2)->LockText->Object()->IsActiveSelf());
    EXPECT_EQ(Socket(3)->LockText->GetText(), "Evolution 2");
    // The tutorial's anchor is on the first free socket only: the guide's words and finger name that one, and the
    // lock that they bring would leave another free one deaf to a tap.
    const auto anchored = [](int socket) { return Socket(socket)->GetComponent<FtueComponent>()->IsLive(); };
    EXPECT_TRUE(anchored(0));
    EXPECT_FALSE(anchored(1));

    Refuse("/character/gem/socket");
    TapOn(Socket(0)->Object());
    Snapshot("heroes_gem_picker");
    TapAndSettle("EquipButton");
    EXPECT_TRUE(Hero()->Gems.IsEmpty());

    // Read before the gem goes in: the figure must rise with the gem and fall back to exactly this
    // value on removal.
    const int might = std::stoi(TextOf("MightText"));
    TapOn(Socket(0)->Object());
    TapAndSettle("EquipButton");
    Snapshot("heroes_gems");
    EXPECT_EQ(Hero()->Gems, List<std::string>{"gem_ruby_1"});
    EXPECT_EQ(Held("gem_ruby_1"), 1);
    EXPECT_FALSE(anchored(0));
    EXPECT_TRUE(anchored(1));
    EXPECT_FALSE(anchored(2));
    EXPECT_GT(std::stoi(TextOf("MightText")), might);

    TapOn(Socket(0)->Object());
    Snapshot("heroes_gem_removal");
    TapAndSettle("RemoveButton");
    EXPECT_EQ(std::stoi(TextOf("MightText")), might);
    // One socketing and one removal cost 25 + 50 = 75 together; the refused try must not be
    // charged.
    EXPECT_EQ(Essence(), essence - 25 - 50);

    ComeBackLater();
    EXPECT_TRUE(Hero()->Gems.IsEmpty());
    EXPECT_EQ(Held("gem_ruby_1"), 2);
    EXPECT_EQ(Essence(), essence - 25 - 50);
}

TEST_F(HeroManagement, AShortfallOfEssenceIsBoughtBeforeTheGemIsSocketed)
{
    // The player has too little essence for the fee but holds hc to convert.
    StartWith({{"gem_ruby_1", 1}, {"hc", 50}});
    OpenHeroes();
    TapAndSettle("GemButton");
    TapOn(Socket(0)->Object());
    TapAndSettle("EquipButton");
    EXPECT_TRUE(RequestsTo("/character/gem/socket").IsEmpty());
    TapAndSettle("Convert");
    // Equip is not tapped again: the conversion itself has to carry on to the socketing.
    EXPECT_TRUE(RunUntil([] { return Hero()->Gems.Contains("gem_ruby_1"); }, 5));
}

}  // namespace
