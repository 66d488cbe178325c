#pragma once

#include <iosfwd>
#include <string>

namespace sandbox {
class Server;
}

namespace drive {

/// What the `server` command does to the built-in sandbox: send it away and bring it back, slow a path, and count
/// what it heard. Without a built-in sandbox (`--server` given) each of them fails.
class ServerControl {
public:
    /// The built-in sandbox, or none. It starts counting what it hears from now on; set no other `OnRequest` after.
    static void Attach(sandbox::Server* server);

    /// Carries out one of "away", "back", "back http", "slow PATH SECONDS" or "heard [PATH]", and prints what
    /// "heard" counts.
    static void Run(const std::string& what, std::ostream& answers);
};

}  // namespace drive
