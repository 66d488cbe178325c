/*
 * Times a request from a Socket.IO client to a server in the same process and back. The loop
 * emits, then polls the network until the acknowledgement's callback has run, so no two requests
 * overlap.
 */
#include "base/clock.h"
#include "platform/net/socket_io_client.h"
#include "platform/net/socket_io_server.h"

#include <benchmark/benchmark.h>

namespace {

using base::Json;
using namespace platform;

/// One acknowledged JSON request at a time, with both ends on loopback.
void RoundTrip(benchmark::State& state)
{
    base::Clock::UseRealTime();
    // Port 0 lets the system pick a free one, which the client's address then takes from `Port()`.
    const auto web = WebServer::Listen(0);
    SocketIoServer server(web);
    server.OnEvent = [&](const SocketIoServer::Event& event) {
        // The client sends its request as text inside the argument array, so it is parsed a second
        // time here.
        const Json request = Json::Parse(event.Arguments[0].AsString());
        server.Acknowledge(
            event, Json::Array({nullptr, Json::Object({{"ts", 1736942400}, {"result", request["body"]}})}));
    };
    const auto client = SocketIoClient::Open("http://127.0.0.1:" + std::to_string(web->Port()) + "/socket.io/");
    const Json request = Json::Parse(R"({"headers": {"qel-version": "v3.2.2"}, "body": {"item_id": "gem", "qty": 2}})");

    for (auto _ : state) {
        bool answered = false;
        client->Emit("/inventory/sell", Json::Array({request.Write()}), [&](std::optional<Json> arguments) {
            // Set on a lost connection too, or the loop below would never end.
            answered = true;
            if (!arguments)
                state.SkipWithError("The connection was lost");
        });
        while (!answered)
            Network::Poll();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(RoundTrip)->Name("net/round_trip")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
