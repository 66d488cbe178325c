#include "client/held_requests.h"

#include "base/clock.h"
#include "base/log.h"

namespace QEL::Client {

void HeldRequests::Hold(const std::string& key)
{
    Held& held = _held[key];
    ++held.Times;
    held.Waits = Wait::ForLogin;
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
    _wait = platform::Timer::After(WaitAfterLoginSeconds, [this, due = std::move(due)] {
        for (auto& [key, held] : _held) {
            if (held.Waits == Wait::AfterLogin)
                held.Waits = Wait::Over;
        }
        due();
    });
}

}  // namespace QEL::Client
