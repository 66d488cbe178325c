/*
 * Feeds small hand-made drops and contents to the store's cells and to the gacha and store
 * helpers, and checks the lines, pictures, effect names and flights that come back. Two of the
 * helpers are called as plain functions, and so is the line builder; the contents cell alone is
 * built from its template and read off the screen. Cards are named by id, so the expected rarities
 * rest on the game tables that the fixture provides.
 */
#include "client/data/constants/template_paths.h"
#include "tests/support/reward_test.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/hub/gacha/new_gacha_controller.h"
#include "ui/screens/hub/store/cells/chest_amount_contents_cell.h"
#include "ui/screens/hub/store/cells/product_contents_cell_controller.h"
#include "ui/screens/hub/store/store_utilities.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class StoreCells : public RewardTest {
public:
    static Ptr<ProductDrop> Item(Types type, std::string key, int quantity)
    {
        return New<ProductDrop>(type, std::move(key), quantity);
    }
};

TEST_F(StoreCells, DropsAreSummedUpAsCurrenciesAndThenRarities)
{
    // The two essence drops share one line that runs from the smaller to the larger, 100-300,
    // although 300 is given first; the lone 150 gets no range. Cards are added up by rarity:
    // sorrel's 3 make one line, while hart's 2 and the ability's 1 make the other. The team XP and
    // the ability with an unknown id yield no line at all.
    const auto lines = ChestAmountContentsCell::LinesOf({Item(Types::Ability, "tinman_stonecircle", 1),
        Item(Types::HardCurrency, "hc", 150), Item(Types::SoftCurrency, "sc", 300),
        Item(Types::Companion, "comp_sorrel", 3), Item(Types::Companion, "comp_hart", 2),
        Item(Types::SoftCurrency, "sc", 100), Item(Types::TeamXP, "xp", 9), Item(Types::Ability, "unknown", 1)});
    EXPECT_THAT(lines.Map([](const auto& line) { return line.Title + " " + line.Amount; }),
        ElementsAre("Essence 100-300", "Emeralds 150", "Uncommon cards, at least x3", "Epic cards, at least x3"));
}

TEST_F(StoreCells, ALineOfContentsShowsThePictureOfItsKind)
{
    const auto cell = UIManager::Create<ProductContentsCellController>(
        ConstantsManager::CM::GACHA_BUNDLE_CELL_TEMPLATE, Place("rect: fill"));
    const struct {
        const char* Line;
        const char* Words;
        std::string Picture;
    } cases[] = {
        {"{id: '4', value: '2'}", "x2 Epic", "RarityIcon"},
        {"{id: '4', value: '2', loc_f: 'Cards: {0}'}", "Cards: x2", "RarityIcon"},
        {"{id: sc, value: 50-200}", "x50-200 Essence", "ItemCell"},
        {"{id: comp_burr}", "Burr", "CardCell"},
        {"{id: jack}", "Pim Cinderglass", "CharacterCell"},
        {"{id: unheard_of, value: '1'}", "unheard_of", ""},
    };
    // One cell serves all the cases, so each Init must also hide the picture that the case before
    // it left visible. The last case has an id that no table knows: the id itself becomes the
    // text, its value is left out and no picture remains.
    for (const auto& [line, words, picture] : cases) {
        cell->Init(Make<ProductContents>(line));
        RunFor(0.1);
        EXPECT_EQ(TextOf("BotText"), words);
        for (const char* other : {"RarityIcon", "ItemCell", "CardCell", "CharacterCell"})
            EXPECT_EQ(IsVisible(other), other == picture) << line << other;
    }
}

TEST_F(StoreCells, TheRevealEffectGoesByRarityAndNovelty)
{
    using Gacha = NewGachaController;
    const auto effect
        = [](Types type, const char* key, bool isNew) { return Gacha::RevealEffectFor(*Item(type, key, 1), isNew); };
    // Being new turns the same rare card from the quick effect to the slow one, whereas the
    // legendary cards get the slow one even when already owned. An unknown id gives an empty name.
    EXPECT_EQ(effect(Types::Ability, "tinman_amberseal", true), Gacha::EC_RARE_SLOW);
    EXPECT_EQ(effect(Types::Ability, "tinman_amberseal", false), Gacha::EC_RARE_QUICK);
    EXPECT_EQ(effect(Types::Ability, "lion_lastferry", false), Gacha::EC_LEGENDARY_SLOW);
    EXPECT_EQ(effect(Types::Character, "jack", false), Gacha::EC_LEGENDARY_SLOW);
    EXPECT_EQ(effect(Types::Companion, "comp_hart", true), Gacha::EC_ITEM_QUICK);
    EXPECT_EQ(effect(Types::Ability, "unknown", true), "");
}

TEST_F(StoreCells, EmeraldsFlyBeforeEssence)
{
    const auto bundle = New<Product>();
    bundle->FeaturedItems
        = {Item(Types::SoftCurrency, "sc", 1), Item(Types::Gem, "gem_ruby_1", 1), Item(Types::HardCurrency, "hc", 1)};
    // ElementsAre also checks the length, so the gem between the two currencies must add no
    // flight.
    EXPECT_THAT(StoreUtilities::FlightsOf(bundle), ElementsAre(UI::FXFlyingType::EMERALDS, UI::FXFlyingType::ESSENCE));
}

}  // namespace
