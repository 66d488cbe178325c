#pragma once

#include <cstdint>
#include <memory>

namespace platform {

/// The ledger that both ends of a TCP connection keep when they are in the same process. It tells exactly whether
/// a message is still on its way, which the sockets cannot.
struct LoopbackLink {
    /// What one side has done.
    struct End {
        bool Joined = false;
        bool Closed = false;
        uint64_t Sent = 0;
        uint64_t Received = 0;
    };

    /// The same ledger for as long as either end holds it.
    static std::shared_ptr<LoopbackLink> Between(int clientPort, int serverPort);

    bool IsInProcess() const { return Client.Joined && Server.Joined; }
    /// Whether a message, or the news that one end has closed, has yet to reach the other end.
    bool IsInFlight() const;

    End Client;
    End Server;
};

int LocalPort(int socket);
int PeerPort(int socket);

}  // namespace platform
