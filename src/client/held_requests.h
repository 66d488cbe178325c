#pragma once

#include "platform/timer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace QEL::Client {

class ResendPace;

/// What goes again by itself, such as a kept battle result or a pending receipt, and whose going again ended the
/// session. Sent again at once at the next login, it would end that session too if the server keeps refusing it so, as
/// a server does that calls every token expired, and the player would only ever see sign-ins. So it waits until a new
/// session stands, and for a while after that, and then for as long as the pace holds its path back (`ResendPace`);
/// held a second time, it waits for the next start of the game. A refusal that came once is over by then, and the
/// request goes again in the session that follows it.
class HeldRequests {
public:
    /// From the login of the new session to the request's going again.
    static constexpr double WaitAfterLoginSeconds = 60;
    /// Held this many times since the game started, it waits for the next start.
    static constexpr int MostHolds = 2;

    /// Without a pace, the game's own (`ClientManager::Pace`).
    explicit HeldRequests(ResendPace* pace = nullptr);
    HeldRequests(const HeldRequests&) = delete;
    HeldRequests& operator=(const HeldRequests&) = delete;
    ~HeldRequests() { _wait.Cancel(); }

    /// `path` is where it goes again: it waits for that path's pace.
    void Hold(const std::string& key, const std::string& path = {});
    bool IsHeld(const std::string& key) const;
    /// The server has judged it, or the player asks for what must not overtake it: it is free, and counts afresh.
    void Release(const std::string& key);
    /// A new session has signed in. `due` is called, unless another login has come first, with those that it frees no
    /// longer held: once their wait is over, and for those whose path the pace holds back then, again as each path
    /// is free.
    void OnLogin(std::function<void()> due);

private:
    enum class Wait { ForLogin, AfterLogin, ForPace, Over };
    struct Held {
        int Times = 0;
        Wait Waits = Wait::ForLogin;
        std::string Path;
    };

    ResendPace* Pace() const;
    void OnWaitOver(const std::function<void()>& due);

    ResendPace* _pace;
    std::map<std::string, Held> _held;
    platform::Timer _wait;
    /// What the pace calls back holds it weakly, and a login makes a new one: the calls of an earlier login do nothing.
    std::shared_ptr<int> _login = std::make_shared<int>(0);
};

}  // namespace QEL::Client
