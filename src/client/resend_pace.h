#pragma once

#include "client/response_error.h"
#include "platform/timer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace QEL::Client {

/// How often the game may send a path again by itself: a kept result, a pending receipt, a held request. A path that
/// fails at every call would otherwise turn each of those roads into a loop, each at its own speed. After n failures
/// in a row a path waits `FirstWaitSeconds` x 2^n, at most `LongestWaitSeconds`, whoever asks; the server's answer
/// to any request of the path, the player's own among them, starts it afresh. The player's own requests are never
/// held back by it. It lasts the whole run, across sessions.
class ResendPace {
public:
    static constexpr double FirstWaitSeconds = 5;
    static constexpr double LongestWaitSeconds = 300;

    ResendPace() = default;
    ResendPace(const ResendPace&) = delete;
    ResendPace& operator=(const ResendPace&) = delete;
    ~ResendPace();

    /// A request of the path has ended, after all its attempts: taken, or refused for good, when `error` is a verdict
    /// (`IsVerdict`), and otherwise failed.
    void OnEnded(const std::string& path, const Ptr<ResponseError>& error);
    /// The failures of the path in a row; 0 once it was answered.
    int Failures(const std::string& path) const;
    /// Seconds until the game may send the path again by itself; 0 when it may now.
    double SecondsLeft(const std::string& path) const;
    bool MayResend(const std::string& path) const { return SecondsLeft(path) <= 0; }
    /// Calls `due` once, as soon as the path may go again by itself: at once when it may now. A failure in the
    /// meantime moves the moment on; `Forget` drops every call that waits.
    void WhenFree(const std::string& path, std::function<void()> due);
    /// Nothing that waits is called.
    void Forget();

private:
    struct Path {
        int Failures = 0;
        /// On `base::Clock::Seconds`.
        double NotBefore = 0;
        std::vector<std::function<void()>> Due;
        platform::Timer Wake;
    };

    void Arm(const std::string& name, Path& path);
    void CallDue(const std::string& name);

    std::map<std::string, Path> _paths;
};

}  // namespace QEL::Client
