/*
 * Sets the player's balances and the store's rows on the sandbox, and brings store cells to where
 * a test can tap them. `BringUpProduct` looks up the product's place in the lists behind the tabs
 * and leaves the scrolling and naming to `BringUp`. Both wait until the windows no longer block
 * input.
 */
#include "tests/support/store_journey.h"

#include "client/client_manager.h"
#include "client/services/user_service.h"
#include "engine/ui/widgets/scroll_area.h"
#include "sandbox/call.h"
#include "tests/support/agreement.h"
#include "tests/support/progression_test.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/hub/store/store_controller.h"

using base::Json;

Ptr<UserStat> StoreJourney::Stat()
{
    return ClientManager::Instance()->UserStat();
}

void StoreJourney::SetPurse(int essence, int emeralds, int prisms)
{
    OnServer([&](sandbox::Call& call) {
        call.Me().Stat().Set("soft", essence);
        call.Me().Stat().Set("premium", emeralds);
        call.Me().Stat().Set("prism", prisms);
    });
    // The client still holds the old balances until it fetches them again.
    Answer<> stat;
    ClientManager::Instance()->UserService()->GetUserStat(stat.Done());
    stat.Wait();
}

void StoreJourney::ChangeRow(std::string_view table, std::string_view yaml)
{
    const Json changes = Json::ParseYaml(yaml, "test");
    // The YAML must name the row by its `id`. Columns that it leaves out keep their values, since
    // the changes are laid over the existing row.
    Json row = Server().Data().Row(table, changes["id"]);
    for (const auto& [column, value] : changes.Members())
        row.Set(column, value);
    Server().Data().SetRow(table, row);
}

void StoreJourney::BringUp(int index)
{
    WaitForInput();
    const auto list = Get<ScrollView>("ScrollView");
    list->ScrollToIndex(index, true);
    RunFor(0.5);
    // Only one cell may answer to "Cell", so one named by an earlier call gives the name up first.
    // If it is the same cell, it gets the name straight back.
    if (IsVisible("Cell"))
        Find("Cell")->SetName("EarlierCell");
    list->CellAt(index)->Object()->SetName("Cell");
}

void StoreJourney::BringUpProduct(std::string_view id)
{
    using Category = ProductsManager::ProductCategory;
    WaitForInput();
    const auto store = ProductsManager::Instance();
    for (const auto& tab : {store->GetSpecials(false), store->FilterByCategory(Category::VAULT),
             store->FilterByCategory(Category::ESSENCE), store->FilterByCategory(Category::RAINBOW_ROAD)}) {
        // The place in the tab's list serves as the cell's index. The first list that has the
        // product decides, so that tab must be the open one.
        if (const int index = tab.FindIndex([id](const auto& product) { return product->ID == id; }); index >= 0)
            return BringUp(index);
    }
    FAIL() << "The store does not sell " << id;
}

void StoreJourney::WaitForInput()
{
    RunUntil([] { return !WindowsManager::Instance()->BlockingInput(); });
}

void StoreJourney::ExpectEveryoneAgrees()
{
    ExpectCachesMatchTheServer(*this);
}
