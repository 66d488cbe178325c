/*
 * Follows drops from the server into the player's bag, the analytics reports and the tutorial's
 * conditions. A list of drops goes in through one call, which adds them up by type and id, while
 * the reports keep them apart. The fixture starts each test with an empty inventory, so the stacks
 * can be compared in full.
 */
#include "app/analytics/analytics_manager.h"
#include "client/data/consumables.h"
#include "client/data/tables/progress/fte_data.h"
#include "tests/support/gamedata_test.h"
#include "tests/support/progression_test.h"

namespace {

using Consumables::Types;
using testing::ElementsAre;

class ReceivedDrops : public ProgressionTest {
protected:
    static void Receive(const List<Ptr<ProductDrop>>& drops)
    {
        Consumables::UpdateClientWithDrops(drops, "gift_claim");
    }

    static List<std::string> Stacks(const List<Ptr<InventoryItem>>& items)
    {
        return items.Map([](const auto& item) { return fmt::format("{} {}", item->Quantity, item->ID); });
    }

    void SetUp() override
    {
        ProgressionTest::SetUp();
        // Comes after the base class's setup, and replaces whatever inventory that left in the
        // bag.
        Bag()->UpdateInventory(New<Inventory>());
    }
};

TEST_F(ReceivedDrops, AreSummedIntoTheListOfTheirTypeAndReportedOneByOne)
{
    List<std::string> reports;
    AnalyticsManager::SetupUserId();
    // The listener holds a reference to the local list, so it has to be removed before the test
    // ends; `Host` is the key for that.
    AnalyticsManager::Instance()->Assembled.Add(Host, [&reports](const std::string& name, const base::Json& report) {
        EXPECT_EQ(name, "inventory_gain_f");
        EXPECT_EQ(report["action"], "gift_claim");
        reports.Add(fmt::format("{} {}", report["target_quantity"].AsInt(), report["target"].AsString()));
    });
    const int essence = Stat()->SoftCurrency;

    // The two ruby drops make one stack of 2 + 3 = 5 but two reports. Both kinds of potion share
    // one list, and the currency, which has no id, is reported under the name of its type.
    Receive({New<ProductDrop>(Types::Gem, "gem_ruby_1", 2), New<ProductDrop>(Types::SoftCurrency, "", 50),
        New<ProductDrop>(Types::RevivePotion, "revive", 1), New<ProductDrop>(Types::Gem, "gem_ruby_1", 3),
        New<ProductDrop>(Types::Recipe, "gem_dust", 4), New<ProductDrop>(Types::RodevovErezPotion, "tonic", 6),
        New<ProductDrop>(Types::Skin, "cloak", 1)});
    AnalyticsManager::Instance()->Assembled.RemoveAll(Host.Get());

    EXPECT_THAT(Stacks(Bag()->Inventory()->Gems), ElementsAre("5 gem_ruby_1"));
    EXPECT_THAT(Stacks(Bag()->Inventory()->Recipes), ElementsAre("4 gem_dust"));
    EXPECT_THAT(Stacks(Bag()->Inventory()->Potions), ElementsAre("1 revive", "6 tonic"));
    EXPECT_EQ(Stat()->SoftCurrency, essence) << "Currencies come with the statistics.";
    EXPECT_THAT(reports,
        ElementsAre("2 gem_ruby_1", "50 SoftCurrency", "1 revive", "3 gem_ruby_1", "4 gem_dust", "6 tonic", "1 cloak"));
}

TEST_F(ReceivedDrops, MeetTheItemConditionsOfTheTutorial)
{
    Receive({New<ProductDrop>(Types::Gem, "gem_ruby_1", 2)});
    // `haveitem` wants the exact id, while `haveanyitem` accepts the beginning of one. Conditions
    // are taken in order, and a `firstitem` that is met settles the step at once: placed first it
    // outweighs the dust that is not there, placed second it comes too late.
    const std::pair<std::string, bool> cases[] = {
        {"haveitem=gem_ruby_1: 2", true},
        {"haveitem=gem_ruby_1: 3", false},
        {"haveitem=gem_: 1", false},
        {"haveanyitem=gem_: 2", true},
        {"firstitem=gem_ruby_1: 1, haveitem=gem_dust: 5", true},
        {"haveitem=gem_dust: 5, firstitem=gem_ruby_1: 1", false},
        {"characterevo_lion: 1, haveitem=gem_dust: 5", false},
    };
    for (const auto& [conditions, met] : cases) {
        const auto step = GamedataTest::Make<FTEData>("contextual_conditions: {" + conditions + "}");
        EXPECT_EQ(step->ContextualConditionsMet(), met) << conditions;
    }
    EXPECT_EQ(Heroes()->SelectedCharacter()->ID, "lion") << "Asking for a hero's evolution selects the hero.";
}

}  // namespace
