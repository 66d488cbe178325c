#pragma once

#include "platform/net/socket_io_server.h"
#include "sandbox/back_end.h"

#include <map>
#include <set>

namespace sandbox {

/// The server's half of the stand-in for the hosted chat. It shares the sandbox's port and store, but is another
/// service: its clients have sockets of their own, and sign in with the application's secret, not with a token.
class ChatRooms {
public:
    ChatRooms(platform::SocketIoServer& sockets, BackEnd& backEnd);

    /// False for an event that is not meant for the chat.
    bool Serve(const platform::SocketIoServer::Event& event);
    void Forget(platform::ConnectionId connection) { _visitors.erase(connection); }

private:
    /// A connection that has signed in.
    struct Visitor {
        std::string User;
        std::set<std::string> Channels;
    };

    Json Perform(platform::ConnectionId connection, std::string_view operation, const Json& request);
    void SignIn(platform::ConnectionId connection, const Json& request);
    Json Latest(const std::string& channel, int count);
    void Publish(const Visitor& sender, const std::string& channel, const Json& request);

    platform::SocketIoServer& _sockets;
    BackEnd& _backEnd;
    std::map<platform::ConnectionId, Visitor> _visitors;
};

}  // namespace sandbox
