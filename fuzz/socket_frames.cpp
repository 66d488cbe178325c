// The socket.io frames that a server sends: each line of the input is one WebSocket message, sent to a connected
// client that is waiting for acknowledgements. Every frame is also decoded on its own, and what decodes must encode
// to a frame that decodes the same.

#include "base/clock.h"
#include "fuzz/fuzz_support.h"
#include "platform/net/socket_io_client.h"
#include "platform/net/socket_io_packet.h"
#include "platform/net/web_server.h"

#include <deque>

namespace {

using base::Clock;
using base::Json;
using platform::SocketIoClient;
using platform::SocketIoPacket;

std::shared_ptr<platform::WebServer> Server;
std::deque<platform::ConnectionId> Connections;
std::shared_ptr<SocketIoClient> Client;

void CheckRoundTrip(std::string_view frame)
{
    auto packet = SocketIoPacket::Decode(frame);
    if (!packet)
        return;
    const std::string encoded = packet->Encode();
    const auto again = SocketIoPacket::Decode(encoded);
    fuzz::Require(again && again->Type == packet->Type, "a decoded frame encodes to one of its kind");
    // A bare number or string after the prefix is ambiguous with an acknowledgement id, as it is on the wire.
    if (packet->Data.IsArray() || packet->Data.IsObject())
        fuzz::Require(again->AckId == packet->AckId && again->Data == packet->Data, "a frame survives its encoding");
    if (packet->Type == SocketIoPacket::Kind::Event)
        packet->TakeEventName();
}

void Settle()
{
    for (int round = 0; round < 2; ++round) {
        platform::Network::Service();
        Clock::Advance(0.05);
    }
}

/// A client that has connected, and is waiting for two acknowledgements.
void Dial()
{
    if (!Client || !Client->IsOpen()) {
        Client = SocketIoClient::Open("http://127.0.0.1:" + std::to_string(Server->Port()) + "/socket.io/",
            {.ReconnectionAttempts = 0, .ConnectTimeoutSeconds = 5});
        Client->OnEvent = [](const std::string& event, const Json& arguments) { (void)arguments.Write(); };
        Settle();
    }
    for (int ack = 0; ack < 2; ++ack)
        Client->Emit("ask", Json::Array({ack}), [](std::optional<Json> arguments) {
            if (arguments)
                (void)arguments->Write();
        });
}

}  // namespace

void fuzz::SetUpFuzzing()
{
    Clock::Simulate();
    Server = platform::WebServer::Listen(0);
    Server->OnSocketOpened = [](platform::ConnectionId id) {
        Connections.push_back(id);
        Server->Send(id, R"(0{"sid":"1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
        Server->Send(id, "40");
    };
    Server->OnSocketClosed = [](platform::ConnectionId id) { std::erase(Connections, id); };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string_view> frames = fuzz::Lines(fuzz::Text(data, size));
    for (const std::string_view frame : frames)
        CheckRoundTrip(frame);

    Dial();
    if (Connections.empty())
        return 0;
    const platform::ConnectionId connection = Connections.back();
    for (const std::string_view frame : frames)
        Server->Send(connection, frame);
    Settle();
    return 0;
}
