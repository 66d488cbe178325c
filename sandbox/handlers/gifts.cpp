#include "sandbox/event_prizes.h"
#include "sandbox/route.h"
#include "sandbox/season.h"

// The section "gifts" holds the letters as the client reads them. To send one, add it there.

namespace sandbox {
namespace {

/// The prizes of a season or an event week that has ended since the player last looked come first.
Json Letters(Call& call)
{
    CloseEndedSeason(call);
    MailEventPrizes(call);
    return Json::ArrayOf(call.Me().Section("gifts").Items());
}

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
    {"/gifts", Letters},
    {"/gifts/claim", Claim},
};

}  // namespace
}  // namespace sandbox
