/*
 * Keeps one process-wide record of the attached server and its request counts, which Attach
 * replaces and its request hook fills. Run splits a command into words, then either changes that
 * server's fault plan and sockets or adds up the counts. Attach has to come first, since Run
 * throws without a server.
 */
#include "tools/drive/server_control.h"

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "sandbox/faults.h"
#include "sandbox/server.h"

#include <fmt/core.h>
#include <map>
#include <ostream>

namespace drive {
namespace {

/// Longer than anyone plays: what reaches a server that is away is never answered.
constexpr double Never = 1e7;

struct Attached {
    sandbox::Server* Server = nullptr;
    std::map<std::string, int> Heard;
};

Attached& Current()
{
    static Attached attached;
    return attached;
}

sandbox::Server& TheServer()
{
    if (!Current().Server)
        throw base::Error("there is no built-in sandbox");
    return *Current().Server;
}

bool IsLogin(const std::string& path)
{
    return path == "/user/login" || path.starts_with("/user/login/");
}

}  // namespace

void ServerControl::Attach(sandbox::Server* server)
{
    // Replacing the record also zeroes the counts, and null detaches. The server is not owned, so
    // it has to stay alive while it is attached.
    Current() = {server, {}};
    if (!server)
        return;
    // Whoever listened before still hears each request.
    server->OnRequest = [before = std::move(server->OnRequest)](const sandbox::Request& request) {
        ++Current().Heard[request.Path];
        if (before)
            before(request);
    };
}

void ServerControl::Run(const std::string& what, std::ostream& answers)
{
    const std::vector<std::string> words = base::Split(base::Trim(what), ' ', base::EmptyParts::Skip);
    const std::string verb = words.empty() ? "" : words[0];
    sandbox::Server& server = TheServer();
    if (verb == "away" && words.size() == 1) {
        server.Plan().Stall("*", Never, sandbox::Faults::Always);
        server.DropSockets(false);
    } else if (verb == "back" && (words.size() == 1 || (words.size() == 2 && words[1] == "http"))) {
        // Paths slowed by "slow" are in the same plan, so either form of "back" ends those stalls
        // too.
        server.Plan().Clear();
        server.DropSockets(words.size() == 1);
    } else if (verb == "slow" && words.size() == 3) {
        const std::optional<double> seconds = base::ParseDouble(words[2]);
        // The negated range also refuses NaN, for which both comparisons are false.
        if (!seconds || !(*seconds >= 0 && *seconds <= Never))
            throw base::Error(fmt::format("\"{}\" is no time", words[2]));
        server.Plan().Stall(words[1], *seconds);
    } else if (verb == "heard" && words.size() <= 2) {
        int requests = 0;
        int logins = 0;
        // A path narrows only the requests, not the logins. After 2 of "/user/login" and 3 of
        // "/shop", "heard /shop" prints 3 requests, 2 logins.
        for (const auto& [path, count] : Current().Heard) {
            if (words.size() == 1 || words[1] == path)
                requests += count;
            if (IsLogin(path))
                logins += count;
        }
        answers << fmt::format("{} requests, {} logins\n", requests, logins);
    } else {
        throw base::Error(fmt::format("\"{}\" is none of away, back [http], slow PATH SECONDS, heard [PATH]", what));
    }
}

}  // namespace drive
