/*
 * Checks the labels of the two reward cells, and the item cell's tooltip, against what the player
 * owns.
 */
#include "client/data/constants/template_paths.h"
#include "client/data/consumables.h"
#include "tests/support/reward_test.h"
#include "ui/battle/rewards/card_cell_widget.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"

namespace {

using RewardCells = RewardTest;

TEST_F(RewardCells, AnItemCellShowsItsAmountAndOpensWhatThePlayerOwns)
{
    Player->PrismCurrency = 42;
    Receive({Drop(Types::Gem, "gem_opal_4", 9)});
    const auto cell = Place<ItemCellWidgetController>("{name: Cell, use: ui_bundle/UI/Widgets/ItemCellWidget}");

    // The cell's own amount is 5 in each round, while the tooltip shows the owned count: 42 or 9.
    // Experience has no such count, so its label is hidden and compared as an empty string.
    for (const auto& [key, owned] : {std::pair{"pc", "x42"}, {"gem_opal_4", "x9"}, {"xp", ""}}) {
        cell->Init(Consumables::FindItemByKey(key), 5);
        EXPECT_EQ(TextOf("Progress"), "x5");
        cell->ShowTooltip();
        Settle();
        Snapshot(fmt::format("item_view_{}", key));
        EXPECT_EQ(IsVisible("InventoryCount") ? TextOf("InventoryCount") : "", owned);
        Back();
        Settle();
        EXPECT_EQ(Windows->ActiveWindows(UILayer::POPUP), 0);
    }

    // Zero is written out as "x0" here; the card cell below treats it differently.
    cell->Init(cell->Item, 0);
    EXPECT_EQ(TextOf("Progress"), "x0");
}

TEST_F(RewardCells, ACardCellShowsAQuantityOrElseTheLevel)
{
    const auto cell = Place<CardCellWidget>("use: ui_bundle/UI/7.0_Abilities/CardCellWidget");
    const Ptr<Ability> card = Heroes()->FindOwnedAbilityById("dizuzir_sparkdart");
    card->Level = 7;

    cell->Init(card, true, 3);
    EXPECT_EQ(TextOf("LevelText"), "x3");
    // A quantity of 0 makes the cell fall back to the card's level. Only the ending is compared,
    // which leaves room for words before the number.
    cell->Init(card, true, 0);
    EXPECT_TRUE(TextOf("LevelText").ends_with("7"));
    Snapshot("card_cell");
}

}  // namespace
