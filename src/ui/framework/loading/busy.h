#pragma once

#include "base/keep.h"
#include "ui/framework/loading/throbber_constants.h"

/// The busy indicator: the default throbber, with input blocked. It does not count, so one hide undoes every show.
void ShowBusy();
void HideBusy();

/// Shows the busy indicator, and makes a completion that hides it before anything else. As with `Keep`, the function
/// runs even after its owner was destroyed:
///
///     Bounties().Claim(bounty, BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<Payout> payout) { ... }));
template<class Owner, class F>
auto BusyUntil(Owner* owner, F function)
{
    ShowBusy();
    return [kept = Keep(owner, std::move(function))]<class... Args>(Args&&... args)
        requires std::is_invocable_v<decltype(Keep(owner, function)), Args...>
    {
        HideBusy();
        kept(std::forward<Args>(args)...);
    };
}
