#pragma once

#include "sandbox/call.h"
#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"

#include <functional>

namespace sandbox {

/// Who may call a path.
enum class Access { SignedIn, Anyone };

/// Serves one path, over HTTP and the socket alike. Define them at namespace scope in a file of sandbox/handlers:
///
///     const Route Routes[] = {{"/user/search", Search}, {"/user/stat", [](Call& call) { call.AttachStat(); }}};
///
/// What the handler returns, if anything, is the envelope's "result".
class Route {
public:
    template<class Handler>
    Route(std::string_view path, Handler handler, Access access = Access::SignedIn)
        : _access(access)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Handler, Call&>>)
            _handler = [handler](Call& call) { return handler(call), Json(); };
        else
            _handler = handler;
        Register(path);
    }

    /// Null for an unknown path.
    static const Route* Find(std::string_view path);

    Json Serve(Call& call) const;

private:
    void Register(std::string_view path) const;

    std::function<Json(Call&)> _handler;
    Access _access;
};

/// Things that happen to a player besides requests.
enum class Moment {
    /// At every login, the first included.
    SignedIn,
    /// The player's first visit of a day has just been counted.
    NewLoginDay,
    /// The player's last socket has closed.
    Disconnected,
    /// A socket has carried its first request of the player's. Pushes sent since the last one closed were lost.
    Connected,
    /// A handler has served one of the player's requests, whose answer is not sent yet.
    Served,
};

/// Lets a feature act at such a moment, for `call.Me()`. Define it at namespace scope, like a `Route`.
class Hook {
public:
    Hook(Moment moment, std::function<void(Call&)> action);

    static void RunAll(Moment moment, Call& call);
};

}  // namespace sandbox
