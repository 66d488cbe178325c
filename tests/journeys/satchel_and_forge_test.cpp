/*
 * Plays the satchel and the forge through their real buttons, then checks what is on screen
 * against what the player holds. The two fixtures only look up cells; the tests do the rest by
 * starting with known items, tapping, and reading texts and balances. A refusal is set up before
 * the tap that should meet it, and it covers one request, so the same tap repeated goes through.
 * The longer two tests end by coming back later, to show that the balances outlast the session.
 */
#include "client/data/gamedata_manager.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "progression/inventory_manager.h"
#include "sandbox/call.h"
#include "tests/support/heroes_test.h"
#include "ui/screens/heroes/gems/gem_craft_controller.h"
#include "ui/screens/heroes/inventory/inventory_controller.h"
#include "ui/screens/heroes/inventory/inventory_widget_controller.h"

namespace {

constexpr int XpForLevelThree = 130;

class Satchel : public HeroesTest {
public:
    static Ref<UI::InventoryWidgetController> Stack(int index) { return CellAt<UI::InventoryWidgetController>(index); }
    static int Stacks() { return Get<UI::InventoryController>("13_InventoryScreen")->CellCount(); }

    // Index 0 accepts and 1 declines. The popup gets a second to settle before its button is
    // tapped.
    static void Answer(int button)
    {
        Wait("GenericPopupDialogue");
        RunFor(1);
        Snapshot("satchel_confirm");
        TapOn(Get<WindowController>("GenericPopupDialogue")->ActionButtons[button]->Object());
    }
};

TEST_F(Satchel, AGemIsSoldAfterAYesThatTheServerAccepts)
{
    StartWith({{"gem_ruby_1", 3}, {"gem_dust", 4}, {"xp_potion_small", 1}, {"pvp_star", 2}});
    const int essence = Essence();
    OpenHeroes();
    TapAndSettle("SatchelButton");
    Snapshot("satchel");
    // Four kinds are held but three cells show: the pvp_star stays out of the satchel, though it
    // still counts as held.
    EXPECT_EQ(Stacks(), 3);
    EXPECT_EQ(Held("pvp_star"), 2);

    TapAndSettle("GemsButton");
    TapOn(Stack(0)->Object());
    // The quantity opens at its lowest, so it can't go down; after All it stands at 3 of 3 and
    // can't go up.
    EXPECT_FALSE(IsTappable("DownButton"));
    Tap("Quantity/AllButton");
    EXPECT_FALSE(IsTappable("UpButton"));
    TapAndSettle("DownButton");
    Snapshot("satchel_sell");
    // One step down from 3 leaves 2 gems, at 20 essence each.
    EXPECT_EQ(TextOf("Proceeds"), "x 40");

    Tap("SellButton");
    Answer(1);
    Refuse("/inventory/sell");
    Tap("SellButton");
    Answer(0);
    // One request after two answers proves that declining sent nothing. The refused sale also
    // keeps the chosen quantity.
    EXPECT_EQ(RequestsTo("/inventory/sell").Count(), 1);
    EXPECT_EQ(TextOf("Quantity/Description"), "2/3");

    Tap("SellButton");
    Answer(0);
    Snapshot("satchel_sold");
    TapAndSettle("Continue");
    EXPECT_EQ(TextOf("InventoryLabel"), "All");
    EXPECT_EQ(Stack(1)->Amount->GetText(), "x1");
    EXPECT_EQ(Essence(), essence + 40);

    ComeBackLater();
    EXPECT_EQ(Held("gem_ruby_1"), 1);
    EXPECT_EQ(Essence(), essence + 40);
}

TEST_F(Satchel, AnUnknownItemShowsItsIdAndOpensNothing)
{
    StartInHub();
    OpenHeroes();
    TapAndSettle("SatchelButton");
    // Put straight into the client's inventory, since no table row exists for this id. The Gems
    // tab is tapped afterwards so that it lists the new stack.
    InventoryManager::Instance()->Inventory()->Gems.Add(New<InventoryItem>(InventoryItem{"gem_lost", 2}));
    TapAndSettle("GemsButton");
    EXPECT_EQ(TextOf("Slot/Name"), "gem_lost");
    TapOn(Stack(0)->Object());
    EXPECT_FALSE(IsVisible("SellButton"));

    TapAndSettle("CloseButton");
    TapAndSettle("GemButton");
    TapAndSettle("Available");
    // The hero's gem picker leaves the unknown gem out and shows its empty state.
    EXPECT_TRUE(IsVisible("NoGemsObject"));
}

class Forge : public HeroesTest {
public:
    // Cells run from the highest tier down: tier 3 is cell 1 and tier 1 is cell 3.
    static Ref<UI::GemCraftCellController> Tier(int tier) { return CellAt<UI::GemCraftCellController>(4 - tier); }
};

TEST_F(Forge, AGemIsCraftedAndTakenToTheHeroes)
{
    StartWith({{"xp", XpForLevelThree}, {"gem_dust", 12}, {"gem_ruby_1", 1}});
    const int essence = Essence();
    TapAndSettle("ForgeButton");
    Snapshot("forge");
    EXPECT_EQ(TextOf("SelectedGemName"), Tier(2)->GemNameText->GetText());
    EXPECT_FALSE(IsTappable("CraftButton"));
    // A tier 1 gem takes 5 dust, so 12 dust makes two, with 2 left over.
    EXPECT_EQ(Tier(1)->CraftableText->GetText(), "2");
    TapOn(Tier(3)->Object());
    EXPECT_EQ(TextOf("CraftButton"), "Unlocks at level 8");

    TapOn(Tier(1)->Object());
    Refuse("/inventory/gem/craft");
    // A press strikes the anvil and makes the recipe glint, whatever the forge then answers.
    const auto sparks = [](std::string_view name) { return Get<engine::ParticleSystem>(name)->ParticleCount(); };
    EXPECT_EQ(sparks("Strike/Stars") + sparks("Glint/Twinkle"), 0);
    Tap("CraftButton");
    RunFor(0.2);
    Snapshot("forge_strike");
    EXPECT_GT(sparks("Strike/Stars"), 0);
    EXPECT_GT(sparks("Glint/Twinkle"), 0);
    // The glints stay inside the recipe's well, which has the same size in canvas units on every screen.
    for (int frame = 0; frame < 20; ++frame) {
        const Ref<engine::ParticleSystem> glints = Get<engine::ParticleSystem>("Glint/Twinkle");
        const Vec2 well = engine::RectTransform::Of(glints->Object()->Parent())->Size();
        for (const engine::Particle& star : glints->Particles()) {
            // Positions are measured from the well's centre, so a star's outer edge must stay
            // within half the width: in a well 100 wide, a star of size 10 may sit at most 45 out.
            EXPECT_LE(std::abs(star.Position.x) + star.Size / 2, well.x / 2);
            EXPECT_LE(std::abs(star.Position.y) + star.Size / 2, well.y / 2);
        }
        RunFrames();
    }
    RunFor(0.1);
    // The refused craft took no dust.
    EXPECT_EQ(Held("gem_dust"), 12);
    Tap("CraftButton");
    RunFor(0.5);
    Snapshot("forge_crafted");
    EXPECT_EQ(TextOf("RecipeScrollView"), "7/5");
    TapOn(Tier(2)->Object());
    TapAndSettle("CraftButton");
    // The second ruby, just crafted, is what makes tier 2 possible. The 100 essence is its price
    // alone, as the later tier 1 craft leaves essence unchanged.
    EXPECT_EQ(Essence(), essence - 100);

    Tap("WearGemsButton");
    WaitForMode(GameModeType::CharacterManagementMode);
    RunFor(1);
    EXPECT_TRUE(IsVisible("GemsView"));
    EXPECT_FALSE(IsVisible("CraftButton"));

    // The picker learns of what is crafted over it.
    TapAndSettle("Available");
    TapAndSettle("ForgeGemsButton");
    TapOn(Tier(1)->Object());
    TapAndSettle("CraftButton");
    TapAndSettle("WearGemsButton");
    // One gem_ruby_2 and the gem_ruby_1 crafted while the picker was open beneath the forge.
    EXPECT_EQ(Get<ScrollView>("SelectGemScrollView")->Delegate()->CellCount(), 2);

    ComeBackLater();
    EXPECT_EQ(Held("gem_dust"), 2);
    EXPECT_EQ(Held("gem_ruby_2"), 1);
    EXPECT_EQ(Essence(), essence - 100);
}

TEST_F(Forge, CopesWithFreeRecipesAndWithNoGemsAtAll)
{
    StartWith({{"xp", XpForLevelThree}});
    Tables()->Gems->FindByPK("gem_ruby_1")->RequiredItems[0]._value = "0";
    TapAndSettle("ForgeButton");
    // A cost of zero gives no meaningful count of possible crafts, so the cell marks the gem as
    // craftable and leaves the number blank.
    EXPECT_TRUE(Tier(1)->NotificationWidget->IsActiveSelf());
    EXPECT_EQ(Tier(1)->CraftableText->GetText(), "");

    TapAndSettle("CloseButton");
    // Emptied while the forge is closed, so that reopening it builds the screen with no gem to
    // select.
    Tables()->Gems->Items.Clear();
    TapAndSettle("ForgeButton");
    EXPECT_TRUE(IsVisible("CraftButton"));
    EXPECT_FALSE(IsTappable("CraftButton"));
}

}  // namespace
