/*
 * Pays rewards for advertisements in two steps. The network's signed callback stores one pending
 * reward name for a player, and that player's own request then takes the name and runs the
 * matching grant. Each grant starts its cooldown first, so one that is still running refuses the
 * request before anything is given.
 */
#include "base/text.h"
#include "platform/digest.h"
#include "platform/storage/settings.h"
#include "sandbox/inventory_timer.h"
#include "sandbox/route.h"
#include "sandbox/shop.h"

namespace sandbox {
namespace {

/// The advertising network says that a player has earned a reward. It is granted when that player asks for it.
void NoteReward(Call& call)
{
    const std::string& key = call["reward_key"].AsString();
    // The HMAC-MD5 covers the whole reward_key, player and reward alike, and has to match before
    // either part is read.
    Require(call["signature"] == platform::HmacMd5Hex(platform::Settings::GetString("ads.callback_key"), key),
        {"ID_ERROR_REFUSED", Status::Forbidden});
    // "p1###pvp_chest" gives player p1 and reward pvp_chest; any other number of parts is refused.
    const auto playerAndReward = base::Split(key, "###");
    Require(playerAndReward.size() == 2);
    // One slot for each player: a second callback before the player asks replaces the first.
    call.Documents().Edit("ad_reward", playerAndReward[0]) = playerAndReward[1];
}

void StartCoolDown(Call& call, std::string_view constant)
{
    InventoryTimer coolDown(call, constant);
    Require(coolDown.SecondsLeft() == 0, {"ID_ERROR_NOT_READY"});
    coolDown.Start(call.Data().Constant("ad_cooldown_minutes").AsInt() * 60);
}

void GiveEmeralds(Call& call)
{
    StartCoolDown(call, "fyber_store_emeralds_token_id");
    Shop shop(call);
    shop.Deliver(shop.Product("ad_emeralds"));
}

void HastenChest(Call& call)
{
    StartCoolDown(call, "fyber_pvp_chest_timer");
    InventoryTimer chest(call, "PVP_CHEST_TIMER_TOKEN_ID");
    // With 5 hours left and a decrease of 3, the chest's timer starts again at 2 hours. Its
    // subject is handed back so that the restart keeps it.
    const int saved = call.Data().Constant("fyber_pvp_chest_timer_decrease_hours").IntOr(0) * Shop::Hour;
    if (chest.Exists())
        chest.Start(chest.SecondsLeft() - saved, chest.Subject());
}

void RefreshPrismShop(Call& call)
{
    StartCoolDown(call, "fyber_prism_refresh_timer");
    Shop shop(call);
    shop.RestockPrismShop(shop.PrismShop()["p_count"].AsInt());
}

void GrantReward(Call& call)
{
    // Takes the name and leaves null in its place, so a repeated request matches no reward and
    // ends in the refusal below.
    const Json reward = std::exchange(call.Documents().Edit("ad_reward", call.Me().Id()), nullptr);
    if (reward == "store_emeralds" || reward == "offerwall")
        GiveEmeralds(call);
    else if (reward == "pvp_chest")
        HastenChest(call);
    else if (reward == "prism_refresh")
        RefreshPrismShop(call);
    else
        throw Refusal("ID_ERROR_NOT_READY");
}

const Route Routes[] = {
    {"/ads/reward", NoteReward, Access::Anyone},
    {"/products/video-ad/ready", GrantReward},
};

}  // namespace
}  // namespace sandbox
