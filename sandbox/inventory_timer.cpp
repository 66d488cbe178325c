/*
 * Keeps a timer as a token in the inventory's "tokens", with its end in "e_at" and its subject in
 * "ref_id". Running out does not delete the token: SecondsLeft gives 0, but Exists stays true
 * until Remove.
 */
#include "sandbox/inventory_timer.h"

#include "sandbox/json_tools.h"

namespace sandbox {

InventoryTimer::InventoryTimer(Call& call, std::string_view constant)
    : _call(call)
    , _id(call.Data().Constant(constant).AsString())
{
}

int64_t InventoryTimer::SecondsLeft() const
{
    return Exists() ? std::max<int64_t>((*Find())["e_at"].AsInt64() - _call.Now(), 0) : 0;
}

Json InventoryTimer::Subject() const
{
    return Exists() ? (*Find())["ref_id"] : nullptr;
}

void InventoryTimer::Start(int64_t seconds, const Json& subject)
{
    // A restart overwrites the token in place, so the id is not listed twice.
    Json& token = Exists() ? *Find() : _call.Me().Inventory().Edit("tokens").Add(nullptr);
    token = Json::Object({{"id", _id}, {"e_at", _call.Now() + seconds}, {"ref_id", subject}});
    _call.AttachInventory();
}

void InventoryTimer::Remove()
{
    std::erase_if(
        _call.Me().Inventory().Edit("tokens").EditItems(), [this](const Json& token) { return token["id"] == _id; });
    _call.AttachInventory();
}

Json* InventoryTimer::Find() const
{
    return FindBy(_call.Me().Inventory().Edit("tokens"), "id", _id);
}

}  // namespace sandbox
