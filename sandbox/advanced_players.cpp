#include "platform/storage/settings.h"
#include "sandbox/campaign_progress.h"
#include "sandbox/route.h"

namespace sandbox {
namespace {

constexpr int Experience = 60'000;
constexpr int CardCopies = 3;

/// A player who has come a long way: for trying the game with every screen open. The setting
/// "sandbox.advanced_players" makes every account one at its next login, once.
void Advance(Call& call)
{
    Player& me = call.Me();
    if (!platform::Settings::Get("sandbox.advanced_players").BoolOr(false) || me.Stat()["advanced"].BoolOr(false))
        return;
    me.Stat().Set("advanced", true);
    me.Grant(ItemType::Experience, Experience);
    for (const auto& [currency, amount] : {std::pair{ItemType::SoftCurrency, 250'000}, {ItemType::HardCurrency, 20'000},
             {ItemType::PrismCurrency, 5'000}})
        me.Grant(currency, amount);
    for (const Json& hero : me.Heroes().Items())
        me.Grant(hero["gamedata_id"].AsString(), 1);
    for (const Json& card : call.Data().Rows("abilities"))
        me.Grant(card["id"].AsString(), CardCopies);

    // Half the campaign, so that both finished and open chapters are there to visit.
    CampaignProgress progress(call);
    const Json::ItemList& nodes = call.Data().Rows("campaign");
    for (size_t node = 0; node < nodes.size() / 2; ++node)
        progress.Complete(nodes[node], 3);
}

const Hook Hooks[] = {{Moment::SignedIn, Advance}};

}  // namespace
}  // namespace sandbox
