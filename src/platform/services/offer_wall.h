#pragma once

#include "base/event.h"

#include <string_view>

/// The advertising service's wall of offers.
namespace platform::OfferWall {

/// A place in the game where the wall shows. Its content serves once.
class Placement : public base::Object {
public:
    explicit Placement(std::string name);

    void RequestContent();
    bool IsContentReady() const { return _isContentReady; }
    void ShowContent();

private:
    std::string _name;
    bool _isContentReady = false;
};

struct EventSet {
    Event<const Ptr<Placement>&> ContentReady;
    Event<const Ptr<Placement>&> RequestFailed;
    Event<const Ptr<Placement>&> ContentDismissed;
    Event<> VideoStarted;
    Event<> VideoCompleted;
    Event<int> BalanceReceived;
    Event<const std::string&> BalanceFailed;
};

EventSet& Events();

void Connect(std::string_view sdkKey);
/// Tells whether `Connect` succeeded.
Event<bool>& Connected();
void SetDebugEnabled(bool enabled);
void SetUserId(std::string_view id);

}  // namespace platform::OfferWall
