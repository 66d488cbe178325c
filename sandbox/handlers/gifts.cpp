#include "sandbox/route.h"

// The section "gifts" holds the letters as the client reads them. To send one, add it there.

namespace sandbox {
namespace {

Json Claim(Call& call)
{
    Json& gifts = call.Me().Section("gifts");
    const Json& uid = call["gift_uid"];
    const Json* gift = FindBy(gifts, "_uid", uid);
    Require(gift, {"ID_ERROR_REFUSED", Status::NotFound});
    call.Me().GrantAll((*gift)["orig_items"]);
    std::erase_if(gifts.EditItems(), [&](const Json& other) { return other["_uid"] == uid; });
    return Json::Object({{"gift_uid", Json::Array({uid})}});
}

const Route Routes[] = {
    {"/gifts", [](Call& call) { return Json::ArrayOf(call.Me().Section("gifts").Items()); }},
    {"/gifts/claim", Claim},
};

}  // namespace
}  // namespace sandbox
