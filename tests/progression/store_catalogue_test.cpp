/*
 * Checks the store's product list from loading to sale: which products appear, in what order and
 * category, at what price, and what happens when the list or billing fails. Most tests feed the
 * sandbox a small YAML list through the fixture, which reloads the store, and then query the
 * shared store object. The starter data is tested as it stands, by walking the sandbox's own rows.
 * Catalogue rows and settings are changed before a new login, and the queries come after it.
 */
#include "client/data/consumables.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "platform/storage/settings.h"
#include "progression/billing/in_app_purchase_manager.h"
#include "tests/support/progression_test.h"

namespace {

using base::Json;
using Category = ProductsManager::ProductCategory;
using testing::ElementsAre;

class StoreCatalogue : public ProgressionTest {
protected:
    /// Loads these products, given in YAML, in place of the sandbox's.
    void Load(std::string_view products)
    {
        Manager()->Close();
        // Doubled braces are literal ones for the formatter, so "[{_id: a}]" becomes "result:
        // {products: [{_id: a}]}", the shape of a server reply. The reply has to be planned before
        // Reload() asks for it.
        Sandbox.Plan().Replace(
            "/products", Json::ParseYaml(fmt::format("result: {{products: {}}}", products), "test").Write());
        EXPECT_TRUE(Reload());
    }

    static std::optional<ProductsManager::ProductList> Reload()
    {
        Answer<std::optional<ProductsManager::ProductList>> answer;
        // The callback gets a list that may be empty of value, not an error. Passing a null error
        // keeps a failed load a normal result, which the tests can check as false.
        Store()->GetProductsList([done = answer.Done()](const auto& list) { done(nullptr, list); });
        return answer.Result();
    }

    static List<std::string> Ids(const ProductsManager::ProductList& products)
    {
        return products.Map([](const auto& product) { return product->ID; });
    }
};

TEST_F(StoreCatalogue, TheStarterProductsAreAllShownPricedAndMadeOfKnownThings)
{
    // The guide's first pull is bought by its id, and no banner of the store or the well shows it.
    const std::string guidesPull = Tables()->Constants->GetStringConstant("fte_gacha_pack");
    for (const Json& row : Sandbox.Data().Rows("products")) {
        if (row["id"].AsString() == guidesPull)
            continue;
        const auto product = Store()->GetProductById(row["id"].AsString());
        ASSERT_TRUE(product) << row.Place() << " has no catalogue row";
        if (!Store()->GetOriginalProduct(product))  // A sale has moved to its original's category.
            EXPECT_EQ(product->Category, product->GetCatalogData()->Category) << row.Place();
        if (product->IsIAP())
            EXPECT_FLOAT_EQ(product->ProductInfo->price_val, product->Price) << row.Place();
        for (const char* pairs : {"drops", "featured", "daily"}) {
            // All three columns hold pairs whose "k" names an item, so one loop can check that
            // each key is known.
            for (const Json& pair : row[pairs].Items())
                EXPECT_TRUE(Consumables::FindItemByKey(pair["k"].AsString())) << pair.Place();
        }
        for (const Json& pool : row["draws"].Items())
            EXPECT_FALSE(Sandbox.Data().Row("pools", pool).IsNull()) << pool.Place();
    }
    // Compares two ways of counting a pack's products, by store and by catalogue, so a catalogue
    // row without its product shows up as a difference.
    for (const auto& pack : Store()->GetUniqueGachaPacks())
        EXPECT_EQ(Store()->GetProductsForGachaPack(pack).Count(), Store()->GetGachaCatalogsForID(pack->ID).Count());
}

TEST_F(StoreCatalogue, ASaleTakesThePlaceOfItsOriginal)
{
    // The orig_prod column is what ties a sale to its original. The rows go in before the login
    // and before the products that refer to them.
    AddRows("catalog", "[{id: gems_sale, orig_prod: gems}, {id: box_sale, orig_prod: box}]");
    LogInAgain();
    Load(R"([{_id: first}, {_id: gems, category: VAULT}, {_id: box, category: GACHA},
        {_id: gems_sale, category: SPECIALS, currencyType: 19, bundle_id: emeralds_small}, {_id: box_sale, category: SPECIALS}])");

    // Five products give seven entries: each of the two sales stands in front of its original and
    // again at its own place.
    EXPECT_THAT(Ids(Store()->Products()),
        ElementsAre("first", "gems_sale", "gems", "box_sale", "box", "gems_sale", "box_sale"));
    EXPECT_THAT(Ids(Store()->FilterByCategory(Category::VAULT)), ElementsAre("gems_sale"));
    EXPECT_THAT(Ids(Store()->FilterByCategory(Category::GACHA)), ElementsAre("box_sale"));
    // Both sales were given as SPECIALS, yet only box_sale is still listed there. The one with a
    // bundle_id shows in its original's category alone.
    EXPECT_THAT(Ids(Store()->FilterByCategory(Category::SPECIALS)), ElementsAre("box_sale"));
    // Counting from zero, entry 5 is the second gems_sale. The original's id therefore leads to
    // the sale, and GetOriginalProduct() leads back from it.
    EXPECT_EQ(Store()->GetProductById("gems"), Store()->Products()[5]);
    EXPECT_EQ(Store()->GetOriginalProduct(Store()->GetProductById("gems"))->ID, "gems");
}

TEST_F(StoreCatalogue, ListsSpecialsFindsVariantsAndWritesPrices)
{
    Load(R"([{_id: a, category: SPECIALS, currencyType: 7, price: 2.5},
        {_id: motd_b, category: SPECIALS, currencyType: 6, tokens: {c: 1, inventory: 1}},
        {_id: motd_c, category: SPECIALS, currencyType: 19, bundle_id: emeralds_large},
        {_id: d_split_b, category: SPECIALS, currencyType: 19, bundle_id: unknown, price: 4.99}, {_id: ad, category: VIDEO_AD}])");

    // With true the motd_ products are included and motd_b comes first, though it was loaded
    // second. With false they drop out. The split variant is in neither list.
    EXPECT_THAT(Ids(Store()->GetSpecials(true)), ElementsAre("motd_b", "a", "motd_c", "ad"));
    EXPECT_THAT(Ids(Store()->GetSpecials(false)), ElementsAre("a", "ad"));
    // Looks products up by their base id, so "d" finds d_split_b, while an id without variants
    // finds the product itself.
    const auto price = [](auto id) { return ProductsManager::FormatPrice(Store()->GetSplitProductById(id)); };
    EXPECT_EQ(price("a"), "<sprite=\"currency\" index=2>2.5");
    EXPECT_EQ(price("motd_b"), "<sprite=\"currency\" index=0>Free (2)");
    // The product was loaded without a price, so this one comes from its bundle. The next has an
    // unknown bundle and falls back on its own 4.99, written with the currency code.
    EXPECT_EQ(price("motd_c"), "$4.99");
    EXPECT_EQ(price("d"), "$4.99 USD");
}

TEST_F(StoreCatalogue, AListThatCannotBeLoadedStillCallsBackAndChangesNothing)
{
    const auto before = Store()->Products();
    Sandbox.Plan().Fail("/products", 400);
    EXPECT_FALSE(Reload());
    Manager()->Close();
    // A well-formed reply without products has to count as a failed load too, not as an empty
    // store.
    Sandbox.Plan().Replace("/products", R"({"result": {}})");
    EXPECT_FALSE(Reload());
    EXPECT_EQ(Store()->Products(), before);
}

TEST_F(StoreCatalogue, EveryPriceQueryIsAnsweredOnceEvenAcrossANewBridge)
{
    int answers = 0;
    InAppPurchaseManager::Instance()->GetProducts({"emeralds_small"}, [&] { ++answers; });
    InAppPurchaseManager::Instance()->GetProducts({"emeralds_small"}, [&] { ++answers; });
    // Replaces the bridge while both queries for the same id may still be open. A total of 2 at
    // the end means that neither was lost and neither was answered twice.
    InAppPurchaseManager::Initialize("a2V5");
    EXPECT_FALSE(InAppPurchaseManager::Instance()->IsBillingAvailable());
    RunUntil([] { return InAppPurchaseManager::Instance()->isBillingInitialized(); });
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(InAppPurchaseManager::Instance()->ProductList().Contains("emeralds_small"));
}

TEST_F(StoreCatalogue, WithoutBillingTheLoginEndsAndNothingIsSoldForMoney)
{
    // Has to be set before the login, which is when the store would start billing.
    platform::Settings::Override("billing.available", false);
    LogInAgain();
    EXPECT_THAT(Store()->FilterByCategory(Category::VAULT), testing::IsEmpty());
    Answer<Ptr<ProductDropWrapper>> answer;
    Store()->BuyProduct(Store()->GetProductById("emeralds_small"), answer.Done());
    // The callback still comes, with no drops, and no throbber may be left over the screen.
    EXPECT_FALSE(answer.Result());
    EXPECT_THAT(Throbbers(), testing::IsEmpty());
}

}  // namespace
