#include "platform/services/offer_wall.h"

#include "base/not_built.h"

namespace platform::OfferWall {

void Connect(std::string_view)
{
    NOT_BUILT();
}

Event<bool>& Connected()
{
    static Event<bool> connected;
    return connected;
}

void SetDebugEnabled(bool)
{
    NOT_BUILT();
}

void SetUserId(std::string_view)
{
    NOT_BUILT();
}

}  // namespace platform::OfferWall
