/*
 * Keeps the tables of routes and hooks, which fill as those objects are constructed, and runs a
 * request's handler and then its hooks.
 */
#include "sandbox/route.h"

#include <map>

namespace sandbox {

namespace {

auto& Routes()
{
    // Built on first use, so it is ready for routes that other source files construct during
    // start-up, in whatever order.
    static OrderedMap<std::string, const Route*> routes;
    return routes;
}

auto& Hooks()
{
    static std::map<Moment, std::vector<std::function<void(Call&)>>> hooks;
    return hooks;
}

}  // namespace

const Route* Route::Find(std::string_view path)
{
    return Routes().Get(path);
}

Json Route::Serve(Call& call) const
{
    Require(_access == Access::Anyone || call.IsSignedIn(), {"ID_ERROR_INVALID_SESSION", Status::TokenExpired});
    Json result = _handler(call);
    // Asked again after the handler, so that one which signs the caller in also sets off the
    // hooks.
    if (call.IsSignedIn())
        Hook::RunAll(Moment::Served, call);
    return result;
}

void Route::Register(std::string_view path) const
{
    // Only the address is kept, so a route must neither move nor be destroyed while requests are
    // served.
    Routes().Add(path, this);
}

Hook::Hook(Moment moment, std::function<void(Call&)> action)
{
    Hooks()[moment].push_back(std::move(action));
}

void Hook::RunAll(Moment moment, Call& call)
{
    for (const auto& action : Hooks()[moment])
        action(call);
}

}  // namespace sandbox
