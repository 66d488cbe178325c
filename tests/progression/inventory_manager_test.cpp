/*
 * Covers the client's inventory: merging the server's lists into the one held, and crafting,
 * selling and drinking potions with their effect on balances and badges. Objects taken before a
 * change are read after it, because other code may hold on to them.
 */
#include "base/json_binding.h"
#include "tests/support/progression_test.h"

namespace {

using InventoryCache = ProgressionTest;

TEST_F(InventoryCache, AMergeKeepsItemsThatStayAndEmptiesThoseThatLeave)
{
    const auto merge = [](std::string_view json) { Bag()->UpdateInventory(base::ParseJson<Ptr<Inventory>>(json)); };
    merge(R"({"gems": [{"id": "g1", "qty": 3}, {"id": "g2", "qty": 1}]})");
    const auto held = Bag()->Inventory()->Gems;
    merge(R"({"gems": [{"id": "g3", "qty": 2}, {"id": "g1", "qty": 5}], "tokens": [{"id": "t"}]})");

    EXPECT_EQ(held[0]->Quantity, 5);
    // An item that left the inventory is set to 0, so whoever still holds it does not see the old
    // quantity.
    EXPECT_EQ(held[1]->Quantity, 0);
    // Kept items come first and new ones after them, although the second JSON lists g3 before g1.
    EXPECT_THAT(
        Bag()->Inventory()->Gems.Map([](const auto& gem) { return gem->ID; }), testing::ElementsAre("g1", "g3"));
    // Matches by the start of the ID and gives one item's quantity, 5, not the sum of 5 and 2.
    // GetQuantity wants the whole ID.
    EXPECT_EQ(Bag()->GetAnyQuantity("g"), 5);
    EXPECT_EQ(Bag()->GetQuantity("g"), 0);
    EXPECT_TRUE(Bag()->Inventory()->GetToken("t"));
}

TEST_F(InventoryCache, CraftingAndSellingPayTheirCostsAndMoveTheBadges)
{
    Give({{"gem_dust", 12}});
    EXPECT_TRUE(HasBadge(NotificationType::GEM_CRAFTING, "gem_ruby_1"));
    Answer<> crafted, tooMany, sold;
    Bag()->CraftGem("gem_ruby_1", 2, crafted.Done());
    crafted.Wait();
    // Two gems cost 12 - 2 = 10 dust, 5 each, so the 2 left cannot pay for another and the badge
    // goes.
    EXPECT_EQ(Bag()->GetQuantity("gem_dust"), 2);
    EXPECT_FALSE(HasBadge(NotificationType::GEM_CRAFTING, "gem_ruby_1"));
    EXPECT_FALSE(HasBadge(NotificationType::GEM_CRAFTING, "gem_ruby_2")) << "The player's level is too low";

    const int essence = Stat()->SoftCurrency;
    Bag()->SellItem("gem_ruby_1", 3, tooMany.Done());
    EXPECT_TRUE(tooMany.Error());
    // Selling both gems works only if the refused sale of 3 took none. They bring 20 each.
    Bag()->SellItem("gem_ruby_1", 2, sold.Done());
    sold.Wait();
    EXPECT_EQ(Stat()->SoftCurrency, essence + 40);
    ExpectCachesMatchTheServer();
}

TEST_F(InventoryCache, AnEnergyPotionFillsThePoolAndKeepsTheRestOnTop)
{
    Give({{"energy_potion", 1}});
    const int full = Stat()->PVE().MaxEnergy();
    const int cost = NodeRow("node_1_1")->EnergyRequired;
    Finish("node_1_1", 0);
    EXPECT_EQ(Stat()->PVE().EnergyLeft(), full - cost);

    Answer<> drunk;
    Bag()->UsePotion("energy_potion", "", drunk.Done());
    drunk.Wait();
    EXPECT_EQ(Stat()->PVE().FreeEnergyAvailable(), full);
    // The potion is worth 10. With a node cost of 6, for example, 6 would refill the pool and 4
    // would stay on top of it.
    EXPECT_EQ(Stat()->PVE().EnergyLeft(), full - cost + 10);
    EXPECT_EQ(Bag()->GetQuantity("energy_potion"), 0);
}

}  // namespace
