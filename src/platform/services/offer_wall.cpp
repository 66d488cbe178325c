/*
 * Answers placements through the shared `Events()`. A request ends in `ContentReady`, or in
 * `RequestFailed` after 30 seconds when there are no ads, and a showing ends in
 * `ContentDismissed`.
 */
#include "platform/services/offer_wall.h"

#include "base/keep.h"
#include "platform/services/ad_network.h"
#include "platform/services/stand_in.h"

namespace platform::OfferWall {

namespace {

/// The game asks again as soon as a request has failed, so a failure takes its time.
constexpr double SecondsToFail = 30;

}  // namespace

Placement::Placement(std::string name)
    : _name(std::move(name))
{
}

void Placement::RequestContent()
{
    StandIn::Record("OfferWall.RequestContent", _name);
    if (!AdNetwork::HasAds())
        return StandIn::Answer(WhileAlive(this, [this] { Events().RequestFailed(this); }), SecondsToFail);
    StandIn::Answer(WhileAlive(this, [this] {
        // Set before the event, so that handlers already find the content ready.
        _isContentReady = true;
        Events().ContentReady(this);
    }));
}

void Placement::ShowContent()
{
    StandIn::Record("OfferWall.ShowContent", _name);
    // Cleared before the showing, so the next one needs a new request.
    _isContentReady = false;
    // User "7" and placement "main" give "7###main". The dismissal is reported whatever the ad's
    // result.
    AdNetwork::Show(StandIn::State().OfferWallUserId + "###" + _name,
        Keep(this, [this](bool) { Events().ContentDismissed(this); }));
}

EventSet& Events()
{
    static EventSet events;
    return events;
}

// Succeeds with any key that is not empty.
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
    StandIn::State().OfferWallUserId = id;
}

}  // namespace platform::OfferWall
