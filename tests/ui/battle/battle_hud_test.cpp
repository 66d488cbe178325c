/*
 * Checks the battle HUD against the state of the fighters: which card each button carries, what
 * mana, health, shields and effects show, and whether texts and the critical glow can be made out
 * at several screen sizes. Most tests follow one path: they start a battle, change an actor
 * directly, redraw it and read the widgets. The redraw matters, because the values are set on the
 * actor without going through a blow or a heal. Tests that take a screen size set it before the
 * battle starts, so that the HUD is built for it.
 */
#include "battle/actors/ability_row.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/effects/property_controller.h"
#include "client/data/tables/all_tables.h"
#include "engine/render/display.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "platform/device/screen.h"
#include "tests/support/battle_test.h"
#include "tests/support/drawing_test.h"
#include "tests/support/finger.h"
#include "tests/support/text_sizes.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/cards/ability_button_battle_controller.h"
#include "ui/battle/property_icons_controller.h"
#include "ui/battle/widgets/enemy_ui_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleHud : public BattleTest {
protected:
    static Ref<UI::BattleHudController> Hud() { return Battle()->BattleHud(); }

    /// From left to right.
    static List<Ref<AbilityController>> CardsIn(const Ref<SceneObject>& container)
    {
        // Gives what the buttons carry at this moment, so the same call before and after a play or
        // a redeal shows how the cards moved.
        return container->GetComponentsInChildren<AbilityButtonBattleController>().Map(
            [](const auto& button) { return button->GetAbilityController(); });
    }

    static List<Ref<AbilityController>> Hand()
    {
        // Keeps the order of the equipped abilities, which the tray shows mirrored: hand[0] stands
        // to the right of hand[2].
        return Ally()->EquippedAbilities().FindAll(
            [](const auto& card) { return RowOf(card)->ActivationType == GameplayCommon::ActivationTypes::ACTIVE; });
    }

    static void Redraw(const Ref<ActorController>& actor)
    {
        // The frames that follow let the widgets catch up with the new values before a test reads
        // them.
        Battle()->UpdateActorUI(actor);
        RunFrames();
    }

    /// Against a foe that outlasts any card.
    void StartWithFullMana()
    {
        StartBattle({.Player = {"lion"}, .Waves = {{"enemy_bellwarden"}}, .PlayerLevel = 5});
        Ally()->SetMana(ActorController::MAX_MANA);
        Redraw(Ally());
    }
};

TEST_F(BattleHud, TheTrayShowsTheCardsOfUnlockedSlotsFromRightToLeft)
{
    // A slot that opens at level 10 stays shut for a player of level 6, so hand[1] is missing from
    // the tray and cannot be selected. The table has to change before the battle is set up, since
    // the cards are dealt from it there.
    Tables()->FeatureUnlock->GetAbilitySlotUnlockData()[1]->Level = 10;
    SetUpBattle({.Player = {"lion"}, .PlayerLevel = 6});

    const auto hand = Hand();
    EXPECT_THAT(CardsIn(Hud()->CardTray), ElementsAre(hand[2], hand[0]));
    EXPECT_THAT(CardsIn(Hud()->InnateContainer), ElementsAre(Ally()->GetInnateAbility()));
    EXPECT_THAT(CardsIn(Hud()->NextContainer), ElementsAre(Ally()->NextAbilityToEquip()));
    EXPECT_TRUE(Hud()->IsAbilitySelectable(IdOf(hand[0])));
    EXPECT_FALSE(Hud()->IsAbilitySelectable(IdOf(hand[1])));
}

TEST_F(BattleHud, APlayedCardGivesItsButtonToTheNext)
{
    StartWithFullMana();
    const auto played = Hand()[0];
    const auto next = Ally()->NextAbilityToEquip();
    // Kept from before the play, because the point is that this very button carries the next card
    // afterwards, while the played card is left with none.
    const auto button = Hud()->ButtonOf(played);

    Hud()->SelectCard(played, false);
    EXPECT_FALSE(Ally()->InAction()) << "No finger is on it.";
    Hud()->SelectCard(played, true);
    // Read straight after the selection, before any time passes: a card in play stops being ready
    // at once, not when its button changes hands.
    EXPECT_FALSE(Hud()->IsAbilityReady(played));
    RunFor(1.5);

    EXPECT_EQ(Hud()->ButtonOf(next), button);
    EXPECT_FALSE(Hud()->ButtonOf(played));
    EXPECT_THAT(CardsIn(Hud()->NextContainer), ElementsAre(Ally()->NextAbilityToEquip()));
}

TEST_F(BattleHud, WithoutANextCardThePlayedOneStays)
{
    StartWithFullMana();
    // Empties the place of the next card, so nothing can take over the button and it has to keep
    // the played one.
    Ally()->SetNextAbility({});
    const auto played = Hand()[0];

    Hud()->SelectCard(played, true);
    EXPECT_EQ(Ally()->CurrentAbilityUsed(), played);
    RunFor(1.5);

    EXPECT_EQ(Hud()->ButtonOf(played)->GetAbilityController(), played);
    // Asking for the button of no card must find none, even though the place of the next card is
    // empty now.
    EXPECT_FALSE(Hud()->ButtonOf({}));
}

TEST_F(BattleHud, ARedealWithTooFewCardsHidesTheSpareButtons)
{
    StartWithFullMana();
    const auto hand = Hand();

    // The list is the new hand, innate ability included, and the second argument is the next card.
    // hand[0] thus moves to the next container, and hand[1], which is in neither, loses its
    // button.
    Hud()->SwapOutCards({Ally()->GetInnateAbility(), hand[2]}, hand[0]);
    Redraw(Ally());

    EXPECT_THAT(CardsIn(Hud()->CardTray), ElementsAre(hand[2]));
    EXPECT_THAT(CardsIn(Hud()->NextContainer), ElementsAre(hand[0]));
    EXPECT_FALSE(Hud()->ButtonOf(hand[1]));
    EXPECT_TRUE(Hud()->AreAbilitiesReadyToClick());
}

TEST_F(BattleHud, ManaLightsItsPipsAndTheCardsThatItPaysFor)
{
    StartWithFullMana();
    Ally()->SetMana(2);
    Hud()->UpdateManaPips();
    Redraw(Ally());

    EXPECT_EQ(Hud()->ManaCount->GetText(), "2");
    const auto pips = Hud()->ManaPipsContainer->Children();
    ASSERT_EQ(pips.Count(), 10);
    // With 2 mana, pips 0 and 1 are lit and pips 2 to 9 are dark. Below, a card that costs exactly
    // 2 still counts as ready.
    for (int i = 0; i < pips.Count(); ++i)
        EXPECT_EQ(pips[i]->FindChild("Lit")->IsActiveSelf(), i < 2) << i;
    for (const auto& card : Hand())
        EXPECT_EQ(Hud()->IsAbilityReady(card), RowOf(card)->ManaCost <= 2) << IdOf(card);
}

TEST_F(BattleHud, AutoPlayPassesOverACardThatTheHerosClassForbids)
{
    StartBattle({.Player = {"tinman"}, .Waves = {{"enemy_bellwarden"}}});
    const Ref<AbilityController> heal = Ally()->GetAbility("tinman_mossmend");
    // Leaves the AI just two cards to choose from, the innate one and the heal. Full mana and a
    // health of 50 speak for the heal, so picking the innate ability shows that the heal was
    // passed over.
    Ally()->ClearEquipped();
    Ally()->EquipAbility(Ally()->GetInnateAbility());
    Ally()->EquipAbility(heal);
    // The HUD still holds the cards of the earlier equipment, so it is dealt the new ones before
    // auto-play starts.
    Hud()->SwapOutCards(Ally()->EquippedAbilities(), {});
    Ally()->SetMana(ActorController::MAX_MANA);
    Ally()->SetSpecial(0);
    Ally()->Health = 50;
    Redraw(Ally());

    Ally()->SetAI(true);
    RunFrames();
    EXPECT_EQ(Ally()->CurrentAbilityUsed(), Ally()->GetInnateAbility());
}

TEST_F(BattleHud, ARaisedSpeedIsLockedUntilTheToggleComesRound)
{
    StartBattle();
    RunFor(0.5);
    // The battle starts at x1, so three taps go through x2 and x3 and come back to x1. The order
    // of the list is the order of the toggle.
    for (const float speed : {2.0f, 3.0f, 1.0f}) {
        Tap("SpeedButton");
        EXPECT_EQ(TextOf("FastForwardButtonText"), fmt::format("x{}", speed));
        Battle()->SetBattleTimeScale(0.3f);
        // The effect's 0.3 takes hold at x1 alone; at x2 and x3 the speed that the player chose
        // stays in force.
        EXPECT_EQ(Battle()->GameTimeScale(), speed == 1 ? 0.3f : speed);
        // A slow-motion moment of an effect is not the player's choice, and never reads "x0".
        EXPECT_EQ(TextOf("FastForwardButtonText"), fmt::format("x{}", speed));
    }
}

TEST_F(BattleHud, ThePanelFollowsHealthAndShieldEvenAgainstARunningBar)
{
    StartBattle();
    RunFor(0.5);
    const auto health = Get<UI::ProgressBarWidgetController>("PlayerHealthBar");
    // Sets both values at once and redraws without waiting, so two calls in a row change the
    // target of bars that are still moving.
    const auto show = [](int amount, int shield) {
        Ally()->Health = amount;
        Ally()->Shield = shield;
        Redraw(Ally());
    };
    Ally()->MaxHealth = 1000;
    Ally()->MaxShield = 500;

    // 200 of 1000 is critical and 201 is not: the glow shows up to and including a fifth of the
    // maximum.
    show(200, 0);
    EXPECT_TRUE(IsVisible("PlayerPanel/Plate/HealthCritGlow"));
    show(201, 0);  // A heal, while the bar is still far above it.
    RunFor(1);
    EXPECT_FLOAT_EQ(health->Fraction(), 0.201f);
    EXPECT_FALSE(IsVisible("PlayerPanel/Plate/HealthCritGlow"));
    EXPECT_FALSE(IsVisible("PlayerShieldBar"));

    show(950, 500);
    show(900, 300);  // A hit, while both are still far below.
    RunFor(1);
    // The two bars are measured apart, 900 of 1000 and 300 of 500, but the text adds the shield to
    // the health: 900 + 300 gives 1200/1000.
    EXPECT_FLOAT_EQ(health->Fraction(), 0.9f);
    EXPECT_FLOAT_EQ(Get<UI::ProgressBarWidgetController>("PlayerShieldBar")->Fraction(), 0.6f);
    EXPECT_EQ(TextOf("PlayerHealthBar"), "1200/1000");
}

TEST_F(BattleHud, AFloatingBarMeasuresAShieldAgainstItsPeak)
{
    StartBattle();
    const auto bar = Battle()->GetActorDisplay(Foe());
    // The steps build on each other. 30 sets the peak, 12 is measured against it as 12/30 = 0.4,
    // and 0 clears it, so the 10 that follows fills the bar again as 10/10 instead of a third of
    // it.
    const std::tuple<int, std::string, float> steps[]
        = {{30, "30/30", 1}, {12, "12/30", 0.4f}, {0, "0/0", 0}, {10, "10/10", 1}};
    for (const auto& [shield, text, share] : steps) {
        Foe()->Shield = shield;
        Redraw(Foe());
        EXPECT_EQ(bar->ShieldText->GetText(), text);
        EXPECT_FLOAT_EQ(bar->ShieldBar->LocalScale().x, share);
        // The health text gives way to the shield text while there is a shield, and comes back at
        // 0.
        EXPECT_EQ(bar->HealthText->Object()->IsActiveSelf(), shield == 0);
    }
}

TEST_F(BattleHud, TheBarOfATallFoeStaysClearOfTheControls)
{
    StartBattle({.Waves = {{"enemy_beetle", "enemy_wisp", "enemy_regent"}}});
    RunFor(2);
    const auto bar = Battle()->GetActorDisplay(Foe(2));
    // Screen rectangles count up from the bottom, so the top edge of the icons above the bar may
    // at most touch the bottom edge of the button.
    EXPECT_LE(engine::ScreenRectOf(bar->PropertyIconsControl->Object()).Max().y,
        engine::ScreenRectOf(Find("AutoPlayButton")).Min().y);
}

TEST_F(BattleHud, OnlyTheTargetIsMarked)
{
    StartBattle({.Waves = {{"enemy_beetle", "enemy_snuffling"}}});
    // Choosing 1 and then 0 moves the mark across, so each foe is seen both with it and without
    // it.
    for (const int chosen : {1, 0}) {
        Battle()->SelectNewTarget(Foe(chosen), false);
        RunFrames();
        for (const int position : {0, 1}) {
            EXPECT_EQ(Battle()->GetActorDisplay(Foe(position))->SelectArrow->IsActiveSelf(), position == chosen);
            // The target has two marks, the arrow on its floating bar and a marker under its own
            // object in the scene, and both have to move together.
            EXPECT_EQ(Foe(position)->Object()->FindChild("TargetUI3D(Clone)")->IsActiveSelf(), position == chosen);
        }
    }
}

TEST_F(BattleHud, EffectsShareAnIconForEachFamilyWhichCountsTheirTurns)
{
    StartBattle({.Player = {"lion"}, .Waves = {{"enemy_bramblekin"}}});
    const auto row = Battle()->GetActorDisplay(Foe())->PropertyIconsControl->Object();
    const auto labels = [&row] {
        Redraw(Foe());
        return row->Children().Map(
            [](const auto& icon) { return icon->template GetComponentInChildren<engine::Text>()->GetText(); });
    };
    // Each call makes a separate effect from the same controller, so two bleeds can stand side by
    // side in the list.
    const auto bleeding = [] {
        const auto effects = Foe()->GetAbility("enemy_snare")->PropertyControllers;
        return New<ActiveProperty>(
            Foe(), Foe(), effects.Find([](const auto& effect) { return effect->IsFamily("bleed"); }));
    };
    const Ref<ActorPropertiesControl> effects = Foe()->PropertiesControl();
    Foe()->SetTurn(5);

    // Both bleeds carry the number 7 and share one icon, which reads "2" on turn 5 and "1" on turn
    // 7. There are still two bleeds by then, so the label does not count effects. The fire
    // effects, given -1, share an icon without a number.
    effects->SetActiveProperties({{bleeding(), 7}, {bleeding(), 7}, {New<ActiveProperty>("weak_fire"), -1},
        {New<ActiveProperty>("null_fire"), -1}});
    EXPECT_THAT(labels(), ElementsAre("2", ""));

    const auto icons = row->Children();
    Foe()->SetTurn(7);
    EXPECT_THAT(labels(), ElementsAre("1", ""));
    // The passing of turns changes the label on the existing icons; it must not replace the icon
    // objects.
    EXPECT_EQ(row->Children(), icons);

    effects->SetActiveProperties({});
    EXPECT_THAT(labels(), IsEmpty());
}

/// On the smallest window and the common ones.
class BattleHudWords : public BattleHud, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(BattleHudWords, EveryWordReads)
{
    platform::Screen::SetDisplay(GetParam());
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    StartBattle({.Player = {"lion", "comp_burr"}, .Waves = {{"enemy_bellwarden", "enemy_wisp", "enemy_wisp"}}});
    ASSERT_TRUE(AwaitPlayersTurn());
    RunFor(1);
    UiTest::Snapshot("battle_hud_" + size);
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty());
}

TEST_P(BattleHudWords, NoWordRunsIntoAnotherOrOutOfItsRow)
{
    platform::Screen::SetDisplay(GetParam());
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    // Cards of a seasoned player, whose levels and powers take two and three digits.
    const Lineup lineup{.Player = {"lion", "comp_burr"}, .Waves = {{"enemy_bellwarden", "enemy_wisp", "enemy_wisp"}}};
    // Goes through the mode data, because the levels have to be raised before the battle is built
    // from it. SetUpBattle does not play the intro, so it is started by hand below.
    const Ptr<BattleModeData> data = lineup.ToModeData();
    for (const Ptr<Ability>& card : data->QuickStartOverrideCharacter->Abilities)
        card->Level = 10;
    SetUpBattle(data);
    Battle()->StartBattleIntro();
    ASSERT_TRUE(AwaitPlayersTurn());
    RunFor(1);
    UiTest::Snapshot("battle_hud_rows_" + size);
    EXPECT_THAT(TextsThatRunIntoEachOther(), IsEmpty()) << "the hand";
    EXPECT_THAT(TextsOutsideTheirPlates({"LevelRow", "PowerTextAnimation"}), IsEmpty()) << "the hand";

    // A card held opens its details.
    Finger thumb;
    thumb.Press(Hud()->CardTray->GetComponentsInChildren<AbilityButtonBattleController>()[0]->Object());
    // One second is long enough to count as a hold, and the details stay open after the finger
    // lifts.
    RunFor(1);
    thumb.Lift();
    RunFor(0.5);
    UiTest::Snapshot("battle_card_rows_" + size);
    ASSERT_TRUE(IsVisible("CardContainer"));
    EXPECT_THAT(TextsThatRunIntoEachOther(Find("CardContainer")), IsEmpty()) << "the card's details";
    EXPECT_THAT(TextsOutsideTheirPlates({"LevelRow", "PowerRow", "NameScroll"}), IsEmpty()) << "the card's details";
}

TEST_P(BattleHudWords, TheTurnTagSaysWhoseTurnItIsOnOneLine)
{
    platform::Screen::SetDisplay(GetParam());
    StartBattle({.Player = {"lion", "comp_burr"}, .Waves = {{"enemy_bellwarden"}}});
    ASSERT_TRUE(AwaitPlayersTurn());
    const Ref<SceneObject> theirs = Hud()->RibbonBar->ActiveRibbonOpponentIndicator;
    for (const bool isTheirs : {false, true}) {
        // Switches the tag by hand, so both wordings are checked without waiting for the
        // opponent's turn.
        theirs->SetActive(isTheirs);
        RunFor(0.2);
        const Ref<engine::Text> tag = Find(isTheirs ? "Tag/Theirs" : "Tag/Ours")->GetComponent<engine::Text>();
        EXPECT_EQ(engine::ScreenLinesOf(*tag).Count(), 1) << tag->PlainText();
        EXPECT_THAT(TextsTooSmallToRead(tag->Object()), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleHudWords,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

/// On the screens of both shapes.
class BattleHudOnScreen : public BattleHud, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// The screen's pixels within a rectangle of screen pixels, which count up from the bottom.
    static List<platform::Pixel> PixelsWithin(const platform::Bitmap& shot, const engine::Rect& box)
    {
        List<platform::Pixel> pixels;
        // The bitmap counts its rows from the top and the box from the bottom, so the edges are
        // flipped: on a screen 720 high, a box from 100 to 150 covers rows 570 to 619. The clamps
        // keep the loops inside the bitmap, and a box wholly off the screen gives an empty list.
        const int top = std::clamp(base::ToInt(static_cast<float>(shot.Height()) - box.Max().y), 0, shot.Height());
        const int bottom = std::clamp(base::ToInt(static_cast<float>(shot.Height()) - box.y), 0, shot.Height());
        const int left = std::clamp(base::ToInt(box.x), 0, shot.Width());
        const int right = std::clamp(base::ToInt(box.Max().x), 0, shot.Width());
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                pixels.Add(shot.At(x, y));
        }
        return pixels;
    }
};

TEST_P(BattleHudOnScreen, TheCriticalGlowWarnsPlainlyThroughoutItsPulse)
{
    platform::Screen::SetDisplay(GetParam());
    DrawingTest::ExcuseDriverLeaks();  // The pixels are read back through the graphics driver.
    // The second foe is not the target, whose gold the glow would hide.
    StartBattle({.Waves = {{"enemy_snuffling", "enemy_snuffling"}}});
    // Area and Glow are functions so that they are looked up once the battle has been redrawn, and
    // so that Area can be measured again at the end.
    struct Case {
        std::string Name;
        Ref<ActorController> Fighter;
        /// Where the glow should show: the hero's plate beside the portrait, which blinks on its own, or a foe's bar.
        std::function<engine::Rect()> Area;
        std::function<Ref<SceneObject>()> Glow;
    };
    const auto bar = [] { return Battle()->GetActorDisplay(Foe(1))->BarContainer; };
    ASSERT_FALSE(bar()->FindChild("SelectGlow")->IsActiveInHierarchy());
    // Held still, so that the frames with and without the glow show the bar at the same pixels.
    Battle()->GetActorDisplay(Foe(1))->FollowTarget = false;
    const Case cases[] = {
        {"hero", Ally(),
            [] {
                const engine::Rect plate = engine::ScreenRectOf(SceneObject::Find("PlayerPanel/Plate"));
                const float face = engine::ScreenRectOf(SceneObject::Find("PlayerPanel/Plate/Face")).Max().x;
                return engine::Rect{face, plate.y, plate.Max().x - face, plate.height};
            },
            [] { return SceneObject::Find("PlayerPanel/Plate/HealthCritGlow"); }},
        {"foe", Foe(1), [bar] { return engine::ScreenRectOf(bar()->FindChild("HealthCritGlow/Rim")); },
            [bar] { return bar()->FindChild("HealthCritGlow"); }},
    };

    for (const Case& each : cases) {
        // 49 of 678 is about 7 percent of the health, far down in the critical range.
        each.Fighter->MaxHealth = 678;
        each.Fighter->Health = 49;
        Redraw(each.Fighter);
        // Lets the bars come to rest; one that still moved would differ between the glowing and
        // the calm frames by itself.
        RunFor(1.5);
        const Ref<SceneObject> glow = each.Glow();
        ASSERT_TRUE(glow && glow->IsActiveInHierarchy()) << each.Name;

        const engine::Rect area = each.Area();
        List<List<platform::Pixel>> glowing;
        // Samples 30 moments of the pulse, so that its faintest is among them, and keeps a picture
        // of every sixth, numbered 0 to 4.
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            if (frame % 6 == 0) {
                UiTest::Snapshot(
                    fmt::format("critical_health_{}_{}x{}_{}", each.Name, GetParam().x, GetParam().y, frame / 6));
            }
            glowing.Add(PixelsWithin(engine::Display::Screenshot(), area));
        }
        glow->SetActive(false);
        // The calm picture is taken with the glow switched off but all else as it was, so what
        // differs from it is the glow's doing.
        RunFrames(2);
        const List<platform::Pixel> calm = PixelsWithin(engine::Display::Screenshot(), area);
        glow->SetActive(true);
        ASSERT_FALSE(calm.IsEmpty()) << each.Name;
        // The pixels are compared by their index in the lists, which makes sense only if the area
        // kept its place and size.
        ASSERT_EQ(each.Area(), area) << each.Name << ": the glow was measured where the " << each.Name << " is not";

        // At the faintest of its pulse, the glow still reddens a good part of the area by a clear step.
        float faintest = 1;
        for (const List<platform::Pixel>& pixels : glowing) {
            int reddened = 0;
            for (int index = 0; index < calm.Count(); ++index) {
                // A pixel counts if red gains at least 40 and over 20 more than green or blue
                // does. From (100, 80, 60) to (150, 90, 70) red gains 50 against 10 and counts; to
                // (150, 130, 60) green gains as much as red, so it is merely brighter and does
                // not.
                const int rise = pixels[index].R - calm[index].R;
                const int others = std::max(pixels[index].G - calm[index].G, pixels[index].B - calm[index].B);
                reddened += rise >= 40 && rise > others + 20;
            }
            // Keeps the lowest share of the samples, so a single moment at which the glow nearly
            // vanishes fails the test.
            faintest = std::min(faintest, static_cast<float>(reddened) / static_cast<float>(calm.Count()));
        }
        EXPECT_GE(faintest, 0.3f) << "The share of the " << each.Name
                                  << "'s area that the critical glow reddens at its faintest";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleHudOnScreen, testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
