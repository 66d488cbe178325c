#include "platform/services/offer_wall.h"

#include "platform/services/stand_in.h"

namespace platform::OfferWall {

void Connect(std::string_view sdkKey)
{
    StandIn::Record("OfferWall.Connect");
    StandIn::Answer([succeeded = !sdkKey.empty()] { Connected()(succeeded); });
}

Event<bool>& Connected()
{
    static Event<bool> connected;
    return connected;
}

void SetDebugEnabled(bool enabled)
{
    StandIn::Record("OfferWall.SetDebugEnabled", enabled);
}

void SetUserId(std::string_view id)
{
    StandIn::Record("OfferWall.SetUserId", id);
}

}  // namespace platform::OfferWall
