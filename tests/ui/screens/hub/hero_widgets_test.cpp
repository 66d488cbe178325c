/*
 * Tests the widgets that show a hero in the hub and in battle: cards, cells, rows, pickers, the
 * header and the info popup they lead to. HeroWidgets places a widget over the hub from a line of
 * YAML, calls Init on it and then taps it or reads its texts. FighterInfo opens the same info
 * popup on actors of a running battle, where it lists effects in place of the story. Snapshots are
 * taken after a short run, once things have stopped moving.
 */
#include "base/format.h"
#include "battle/actors/actor_controller.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/property_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "progression/event_battle_utility.h"
#include "progression/products_manager.h"
#include "tests/support/battle_test.h"
#include "tests/support/hub_test.h"
#include "ui/battle/heroes/character_card.h"
#include "ui/battle/heroes/character_cell_widget.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/screens/hub/heroes/character_display_info_controller.h"
#include "ui/screens/hub/heroes/character_info_popup_controller.h"
#include "ui/screens/hub/heroes/character_menu_popup_controller.h"
#include "ui/screens/hub/heroes/select_character_popup_controller.h"
#include "ui/screens/hub/heroes/select_item_controller.h"
#include "ui/screens/hub/heroes/status_effect_cell.h"

namespace {

namespace CM = ConstantsManager::CM;
using testing::ElementsAre;

// The full path is given because the title changes with the open tab and other windows have a
// title of their own.
constexpr auto InfoTitle = "1.3.1_EnemyInfo/Frame/Ribbon/Title";

Ref<CharacterInfoPopupController> OpenInfo(std::string_view path = CM::ENEMY_INFO_POPUP_TEMPLATE)
{
    return WindowsManager::Open<CharacterInfoPopupController>(path, UILayer::POPUP);
}

class HeroWidgets : public HubTest {
protected:
    void SetUp() override
    {
        // The base must set up the hub before the player can arrive in it; the tests count on the
        // hub being on screen.
        HubTest::SetUp();
        Arrive();
    }

    static Ptr<Character> Hero(std::string_view id) { return CharacterManager::Instance()->GetCharacterByID(id); }

    /// In front of the hub.
    template<class T>
    Ref<T> Place(const std::string& yaml)
    {
        // The object joins the overlay layer before time runs, so its first frames already have a
        // canvas to be laid out on. T may sit on the root, as in the row of heroes, or on a child,
        // as with the card inside its placing rect.
        const Ref<SceneObject> object = OpenYaml(yaml);
        WindowsManager::Instance()->AddToCanvas(object, UILayer::OVERLAY);
        RunFor(0.1);
        return object->GetComponentInChildren<T>();
    }
};

TEST_F(HeroWidgets, ACardShowsItsHeroAndOpensTheInfoOnceItMay)
{
    const Ptr<Character> hero = Hero("dizuzir");
    const auto card = Place<CharacterCard>(
        "{rect: {center: [300, 440]}, children: {Card: {use: ui_bundle/UI/0.0_Global/Card_Hero}}}");
    card->Init(hero);
    card->SetShimmer();
    RunFor(0.5);
    Snapshot("hero_card");
    EXPECT_EQ(TextOf("NameText"), "Sefa Duskwing");
    EXPECT_TRUE(Get<engine::Image>("FrameImage")->CustomMaterial);
    const auto lit = [](const Ref<SceneObject>& pip) { return pip->Child(0)->IsActiveSelf(); };
    // A pip is lit when its first child is active; this hero has the first of three.
    EXPECT_THAT(Find("EvoGroup")->Children().Map(lit), ElementsAre(true, false, false));

    Driver::Tap("NameScroll");
    // Init alone leaves the card inert, so the first tap opens nothing. Only after SetInteractable
    // does the same tap lead to the info popup.
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowOpen(CM::ENEMY_INFO_POPUP_TEMPLATE));
    card->SetInteractable(true);
    Driver::Tap("NameScroll");
    RunFor(0.5);
    Snapshot("hero_info");
    EXPECT_EQ(TextOf(InfoTitle), "Sefa Duskwing");
    EXPECT_EQ(TextOf("InfoTabDescription"), Localize("ID_CHARACTER_DESC_IN_DEPTH_DIZUZIR"));
    // Effects belong to a battle and the buy button to a sale, so a hero opened from the hub shows
    // neither.
    EXPECT_FALSE(IsVisible("EffectsTab") || IsVisible("BuyButton"));
    Tap("StatsTab");
    RunFor(0.2);
    Snapshot("hero_stats");
    EXPECT_EQ(TextOf(InfoTitle), Localize("ID_8_3_3_STATS"));
    EXPECT_EQ(Find("StatsPage")->ChildCount(), 6);
}

TEST_F(HeroWidgets, ACellOpensTheInfoAndTheCardAloneClosesOnATap)
{
    Place<CharacterCellWidget>("use: ui_bundle/UI/Widgets/CharacterCellWidget\nname: Cell")
        ->Init(Character::CreateById("jack", 4));
    Snapshot("hero_cell");
    EXPECT_EQ(TextOf("LabelGroup"), "Lv 4");
    Driver::Tap("LabelGroup");
    RunFor(0.3);
    EXPECT_EQ(TextOf(InfoTitle), "Pim Cinderglass");
    // The next popup uses the same controller with another template, so the first one is cleared
    // away to keep the lookups by name from finding it.
    ClearPopups();

    OpenInfo(CM::TOOLTIP_ENEMYVIEW_TEMPLATE)->Init(Character::CreateById("enemy_wisp", 3));
    RunFor(0.5);
    Snapshot("enemy_view");
    EXPECT_EQ(TextOf("NameText"), "Fen Wisp");
    // The tooltip has no page to go back to; a tap on its backdrop is what closes it.
    Tap("Dismiss");
    WaitUntilGone("NameText");
}

TEST_F(HeroWidgets, TheInfoPopupSellsAHero)
{
    const Ptr<Product> product = ProductsManager::Instance()->GetProductById("tree_paid");
    Ptr<IGenericProduct> bought;
    // The callback receives the product that was bought, and the popup then closes by itself.
    OpenInfo()->InitStoreView(Hero("jack"), product, [&](Ptr<IGenericProduct> chosen) { bought = chosen; });
    RunFor(0.5);
    Snapshot("hero_for_sale");
    EXPECT_FALSE(IsVisible("CurrencyGroup"));
    EXPECT_EQ(TextOf("BuyButton"), ProductsManager::FormatPrice(product));
    Tap("BuyButton");
    WaitUntilGone("BuyButton");
    EXPECT_EQ(bought->GenericProductID(), "tree_paid");

    const auto popup = OpenInfo();
    popup->InitStoreView(Hero("jack"), {}, {});
    // With no product there is nothing to sell, so the popup starts to close during Init and does
    // not show an empty offer.
    EXPECT_TRUE(popup->IsClosing());
}

TEST_F(HeroWidgets, ARowReportsEachChangeOfHeroOnce)
{
    const auto row
        = Place<SelectCharacterButtonsController>("{Row: {Spacing: 24}, SelectCharacterButtonsController: {}}");
    const List<Ptr<Character>> roster = CharacterManager::Instance()->Characters();
    List<std::string> heard;
    // The row starts with roster[0] as its hero. The expected list holds each unlocked hero once,
    // so that hero may be reported by Init or by its own tap, but not by both.
    row->Init([&](Ptr<Character> hero) { heard.Add(hero->ID); }, true, roster[0]);
    RunFor(0.3);
    Snapshot("hero_row");
    // Places in a name lookup count from 1, so the loop runs up to and including the roster's
    // count. Locked heroes are tapped as well, and must not be reported.
    for (int place = 1; place <= roster.Count(); ++place)
        Driver::Tap(Format("SelectCharacterButton[{0}]", place));

    const auto unlocked
        = roster.FindAll([](const auto& hero) { return CharacterManager::Instance()->IsCharacterUnlocked(hero->ID); });
    // Makes sure that at least one hero is locked, for otherwise the comparison below would say
    // nothing about locked ones.
    EXPECT_LT(unlocked.Count(), roster.Count());
    EXPECT_EQ(heard, unlocked.Map([](const auto& hero) { return hero->ID; }));
    // The picker has buttons of the same name, so the row must be gone before it opens.
    Destroy(row->Object());

    heard.Clear();
    WindowsManager::Open<SelectCharacterPopupController>(CM::SELECT_CHARACTER_POPUP_TEMPLATE, UILayer::POPUP)
        ->Init([&](Ptr<Character> hero) { heard.Add(hero->ID); });
    RunFor(0.5);
    Snapshot("hero_picker");
    // Unlike the row, the picker leaves locked heroes out altogether, so its first button is the
    // first unlocked hero.
    EXPECT_EQ(Find("Body/Heroes")->ChildCount(), unlocked.Count());
    Tap("SelectCharacterButton");
    WaitUntilGone("Body/Heroes");
    EXPECT_THAT(heard, ElementsAre(unlocked[0]->ID));
}

TEST_F(HeroWidgets, TheItemPickerShowsQuantitiesAndStaysOpen)
{
    const auto picker = WindowsManager::Open<SelectItemController>(CM::SELECT_POTION_SCREEN_TEMPLATE, UILayer::POPUP);
    // An empty list brings up the notice that there are no items. The same picker is then filled
    // by a second Init, which must take that notice away.
    picker->Init({}, CM::SELECT_POTION_CELL_TEMPLATE, {});
    RunFor(0.3);
    EXPECT_TRUE(IsVisible("NoItemsObject"));

    const auto potion = New<InventoryItem>();
    potion->ID = "xp_potion_small";
    potion->Quantity = 7;
    Ptr<InventoryItem> chosen;
    picker->Init({potion}, CM::SELECT_POTION_CELL_TEMPLATE, [&](Ptr<InventoryItem> item) { chosen = item; });
    RunFor(0.3);
    Snapshot("potion_picker");
    EXPECT_FALSE(IsVisible("NoItemsObject"));
    EXPECT_THAT(TreeText(), testing::HasSubstr("x7"));
    Tap("SelectButton");
    EXPECT_EQ(chosen, potion);
    // Choosing an item does not close this picker, whereas the hero picker goes away after its
    // choice.
    EXPECT_FALSE(picker->IsClosing());
}

TEST_F(HeroWidgets, TheHeaderShowsTheTeamAndTheHealthLeftInTheEvent)
{
    const auto header = Place<CharacterDisplayInfoController>("use: ui/cards/hero_header");
    const Ptr<Character> hero = Hero("dizuzir");
    // The health used is stored per hero ID and must be set before Init, which reads it. A dead
    // hero then shows an empty bar and "0/" followed by the full health.
    EventBattleUtility::SetCharacterHealthUsed(hero->ID, EventBattleUtility::DeadHealthUsed);
    header->Init(hero);
    Snapshot("hero_header");
    EXPECT_EQ(TextOf("CharacterXPProgress"), "0/50");
    EXPECT_EQ(TextOf("CharacterMight"), std::to_string(header->CharacterMightValue()));
    EXPECT_EQ(header->CharacterHealthBar->Fraction(), 0);
    EXPECT_EQ(header->CharacterHealthBar->Text->GetText(), Format("0/{0}", hero->GetMaxHealth()));

    const auto stranger = New<UserStat>();
    stranger->Level = 99;
    // The level now comes from the statistics passed in and not from the player's own. At level 99
    // there is no next level to fill, so the text says so and the bar is full.
    header->Init(hero, stranger);
    EXPECT_EQ(TextOf("CharacterXPProgress"), Localize("ID_TOPBAR_MAX_LEVEL"));
    EXPECT_EQ(header->CharacterXPProgress->Fraction(), 1);
}

class FighterInfo : public BattleTest {};

TEST_F(FighterInfo, ListsTheEffectsOfAFighterAndFollowsTheBattle)
{
    StartBattle({.Player = {"dizuzir"}, .Waves = {{"enemy_bellwarden"}}});
    auto popup = OpenInfo();
    // Given an actor instead of a hero, the popup is titled after status effects and has no story
    // to tell.
    popup->Init(Foe());
    RunFor(0.5);
    EXPECT_EQ(TextOf(InfoTitle), Localize("ID_17_3_3_POPUP_COMPANION_STATUS_EFFECTS_TITLE"));
    EXPECT_FALSE(IsVisible("StoryTab"));
    Snapshot("enemy_info");
    // Ends the popup at once, without waiting for its closing animation, so that the next one is
    // the only one open.
    popup->OnFinishedAnimateOut();

    // Three turns of its own, and a buff still holds in the turn in which it expires.
    Use(Ally(), "dizuzir_awaken");
    popup = OpenInfo();
    popup->Init(Ally());
    RunFor(0.5);
    Tap("EffectsTab");
    RunFor(0.2);
    Snapshot("hero_effects");
    EXPECT_FALSE(IsVisible("NoStatsEffectsMessage"));
    // The cell counts the turn of expiry as well: 3 turns and that last one make 4.
    EXPECT_EQ(TextOf("StatusEffectCell/Cooldown"), "4");
}

TEST_F(FighterInfo, ShowsAHazardOnItsSideWithItsIcon)
{
    StartBattle({.Player = {"dizuzir"}, .Waves = {{"enemy_bellwarden"}}, .Hazards = {"hazard_keeneyes"}});
    // The hazard belongs to a side of the field and not to the hero, yet it is listed among the
    // effects of the fighter who stands there.
    OpenInfo()->Init(Ally());
    RunFor(0.5);
    Tap("EffectsTab");
    RunFor(0.2);
    Snapshot("hero_hazard");
    EXPECT_EQ(TextOf("StatusEffectCell/Name"), Localize("ID_FAMILY_CRITICAL"));
    // The name may be right while the icon is missing, so the sprite is checked on its own.
    EXPECT_TRUE(Get<StatusEffectCell>("StatusEffectCell")->Icon->GetSprite());
}

}  // namespace
