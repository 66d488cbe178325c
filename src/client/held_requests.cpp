/*
 * Tracks for each key how often its request was held and what it still waits for. `Hold` sets it
 * waiting for a login, `OnLogin` starts the timer, and `OnWaitOver` either frees it or leaves it
 * to the pace, whose callback frees it later. A key held `MostHolds` times is passed over by all
 * of these until `Release` erases it. The counts live in memory only, so a new start begins
 * without them.
 */
#include "client/held_requests.h"

#include "base/clock.h"
#include "base/log.h"
#include "client/client_manager.h"
#include "client/resend_pace.h"

#include <set>

namespace QEL::Client {

HeldRequests::HeldRequests(ResendPace* pace)
    : _pace(pace)
{
}

ResendPace* HeldRequests::Pace() const
{
    if (_pace)
        return _pace;
    const auto manager = ClientManager::Instance();
    return manager ? &manager->Pace() : nullptr;
}

void HeldRequests::Hold(const std::string& key, const std::string& path)
{
    // A new key starts at 0, so the first hold makes it 1 and the second 2, which is `MostHolds`.
    // An entry whose wait is over stays in the map, so that this count is not lost.
    Held& held = _held[key];
    ++held.Times;
    held.Waits = Wait::ForLogin;
    held.Path = path;
    if (held.Times < MostHolds)
        base::LogWarning("A request ended the session as it went again, and waits for the next session to stand");
    else
        base::LogWarning("A request ended the session each time it went again, and waits for the next start");
}

bool HeldRequests::IsHeld(const std::string& key) const
{
    const auto found = _held.find(key);
    return found != _held.end() && (found->second.Times >= MostHolds || found->second.Waits != Wait::Over);
}

void HeldRequests::Release(const std::string& key)
{
    _held.erase(key);
}

void HeldRequests::OnLogin(std::function<void()> due)
{
    _wait.Cancel();
    // Replacing the token expires the weak pointers that the pace's pending callbacks hold.
    _login = std::make_shared<int>(0);
    bool waits = false;
    for (auto& [key, held] : _held) {
        if (held.Times >= MostHolds)
            continue;
        // One whose wait a login cut short waits afresh.
        if (held.Waits != Wait::Over) {
            held.Waits = Wait::AfterLogin;
            waits = true;
        }
    }
    if (!waits)
        return;
    _wait = platform::Timer::After(WaitAfterLoginSeconds, [this, due = std::move(due)] { OnWaitOver(due); });
}

void HeldRequests::OnWaitOver(const std::function<void()>& due)
{
    ResendPace* const pace = Pace();
    bool freed = false;
    std::set<std::string> paced;
    for (auto& [key, held] : _held) {
        if (held.Waits != Wait::AfterLogin)
            continue;
        // A path that keeps failing, by this road or any other, is not sent again any sooner for having been held.
        if (pace && !held.Path.empty() && !pace->MayResend(held.Path)) {
            // Still held, but no longer the timer's concern.
            held.Waits = Wait::ForPace;
            paced.insert(held.Path);
        } else {
            held.Waits = Wait::Over;
            freed = true;
        }
    }
    // `paced` is a set, so requests that share a path share one callback. It is filled only where
    // `pace` is not null, so the call below needs no check.
    for (const std::string& path : paced) {
        pace->WhenFree(path, [this, login = std::weak_ptr<int>(_login), path, due] {
            // The token also goes when this object is destroyed, so this test has to come before
            // any use of `_held`.
            if (login.expired())
                return;
            for (auto& [key, held] : _held) {
                if (held.Waits == Wait::ForPace && held.Path == path)
                    held.Waits = Wait::Over;
            }
            due();
        });
    }
    // Called once for all that were freed, after the loop, so `due` may change `_held`.
    if (freed)
        due();
}

}  // namespace QEL::Client
