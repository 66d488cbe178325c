/*
 * Gives the two ends of a connection within one process a shared object, found by the connection's
 * pair of ports. It holds what each end has sent and received, and comparing these counts shows
 * whether something is still on its way.
 */
#include "platform/net/loopback_link.h"

#include <map>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform {

namespace {

int PortOf(int socket, int (*query)(int, sockaddr*, socklen_t*))
{
    // The port lies at the same place in both address families.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    return query(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? ntohs(address.sin6_port) : 0;
}

}  // namespace

std::shared_ptr<LoopbackLink> LoopbackLink::Between(int clientPort, int serverPort)
{
    static std::map<std::pair<int, int>, std::weak_ptr<LoopbackLink>> links;
    // The map does not keep links alive, so entries whose holders are gone are dropped at the next
    // call.
    std::erase_if(links, [](const auto& entry) { return entry.second.expired(); });

    std::weak_ptr<LoopbackLink>& entry = links[{clientPort, serverPort}];
    auto link = entry.lock();
    if (!link)
        entry = link = std::make_shared<LoopbackLink>();
    return link;
}

bool LoopbackLink::IsInFlight() const
{
    if (!IsInProcess())
        return false;
    if (Client.Closed || Server.Closed)
        return true;
    // Client.Sent at 1 with Server.Received at 0 is a request on its way. Once both are 1 and the
    // server has sent nothing, this is false.
    return Client.Sent != Server.Received || Server.Sent != Client.Received;
}

int LocalPort(int socket)
{
    return PortOf(socket, getsockname);
}

int PeerPort(int socket)
{
    // For a socket that a server accepted, this is the client's port, the first argument of
    // Between.
    return PortOf(socket, getpeername);
}

}  // namespace platform
