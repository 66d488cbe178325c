/*
 * Keeps a failure count and an earliest resend moment per path, and holds the calls that wait for
 * that moment. Failures push the moment on and set the timer again; a verdict clears it and runs
 * the waiting calls at once.
 */
#include "client/resend_pace.h"

#include "base/clock.h"
#include "base/log.h"

#include <algorithm>
#include <cmath>

namespace QEL::Client {

ResendPace::~ResendPace()
{
    Forget();
}

void ResendPace::OnEnded(const std::string& name, const Ptr<ResponseError>& error)
{
    if (IsVerdict(error)) {
        // Looked up without inserting, so a path that never failed gets no entry.
        const auto found = _paths.find(name);
        if (found == _paths.end())
            return;
        found->second.Failures = 0;
        found->second.NotBefore = 0;
        return CallDue(name);
    }
    Path& path = _paths[name];
    ++path.Failures;
    // The count is already raised, so the first failure waits 5 x 2 = 10 seconds, the fifth 160,
    // and the sixth 300 instead of 320.
    const double wait = std::min(LongestWaitSeconds, FirstWaitSeconds * std::pow(2.0, path.Failures));
    path.NotBefore = base::Clock::Seconds() + wait;
    base::LogInfo("{} failed {} times in a row: the game sends it again by itself in {} seconds at the earliest", name,
        path.Failures, wait);
    Arm(name, path);
}

int ResendPace::Failures(const std::string& name) const
{
    const auto found = _paths.find(name);
    return found == _paths.end() ? 0 : found->second.Failures;
}

double ResendPace::SecondsLeft(const std::string& name) const
{
    const auto found = _paths.find(name);
    return found == _paths.end() ? 0 : std::max(0.0, found->second.NotBefore - base::Clock::Seconds());
}

void ResendPace::WhenFree(const std::string& name, std::function<void()> due)
{
    if (MayResend(name))
        return due();
    Path& path = _paths[name];
    path.Due.push_back(std::move(due));
    Arm(name, path);
}

void ResendPace::Forget()
{
    // The counts and moments stay, so a failing path keeps its wait.
    for (auto& [name, path] : _paths) {
        path.Wake.Cancel();
        path.Due.clear();
    }
}

void ResendPace::Arm(const std::string& name, Path& path)
{
    path.Wake.Cancel();
    if (path.Due.empty())
        return;
    path.Wake = platform::Timer::After(SecondsLeft(name), [this, name] { CallDue(name); });
}

void ResendPace::CallDue(const std::string& name)
{
    const auto found = _paths.find(name);
    if (found == _paths.end())
        return;
    // A wake can come a hair before the moment: the clock's seconds are sums of frame times.
    if (!MayResend(name))
        return Arm(name, found->second);
    // A verdict gets here while the timer is still pending, which would otherwise fire later for
    // nothing.
    found->second.Wake.Cancel();
    // A call may ask again, or fail the path anew.
    for (const auto& due : std::exchange(found->second.Due, {}))
        due();
}

}  // namespace QEL::Client
