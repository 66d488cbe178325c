#include "platform/net/network.h"

#include "base/clock.h"
#include "base/log.h"

#include <algorithm>
#include <chrono>
#include <poll.h>

namespace platform {

namespace {

constexpr std::chrono::seconds UsualPatience{20};
std::chrono::steady_clock::duration patience = UsualPatience;
/// An exchange inside the process takes a few polls, and a sleep or a frame between those would only slow it.
constexpr int PollsPerExchange = 16;

std::vector<std::weak_ptr<Endpoint>> endpoints;
bool polling = false;
bool outOfPatience = false;

bool AnyInFlight()
{
    return std::ranges::any_of(endpoints, [](const std::weak_ptr<Endpoint>& entry) {
        const auto endpoint = entry.lock();
        return endpoint && endpoint->IsInFlight();
    });
}

void Settle()
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (int polls = 1; AnyInFlight(); ++polls) {
        if (outOfPatience)
            return;
        if (std::chrono::steady_clock::now() > deadline) {
            base::LogWarning("A network peer does not answer. Simulated time runs on without it.");
            outOfPatience = true;
        }
        if (polls > PollsPerExchange)
            Network::Wait(1);
        Network::Poll();
    }
    outOfPatience = false;
}

}  // namespace

void Network::SetPatience(double seconds)
{
    patience = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(seconds, 0.0)));
}

void Network::Add(std::weak_ptr<Endpoint> endpoint)
{
    endpoints.push_back(std::move(endpoint));
}

void Network::Service()
{
    if (polling)
        return;
    Poll();
    if (base::Clock::IsSimulated())
        return Settle();
    for (int polls = 1; polls < PollsPerExchange && AnyInFlight(); ++polls)
        Poll();
}

void Network::Poll()
{
    if (std::exchange(polling, true))
        return;
    // By index, because a callback may add endpoints.
    for (size_t index = 0; index < endpoints.size(); ++index) {
        if (const auto endpoint = endpoints[index].lock())
            Deliver([&] { endpoint->Poll(); });
    }
    std::erase_if(endpoints, [](const std::weak_ptr<Endpoint>& entry) { return entry.expired(); });
    polling = false;
}

void Network::Wait(int milliseconds)
{
    std::vector<int> sockets;
    for (const auto& entry : endpoints) {
        const auto endpoint = entry.lock();
        if (!endpoint)
            continue;
        if (endpoint->HasOutput())
            return;
        endpoint->ListSockets(sockets);
    }
    std::vector<pollfd> watched;
    watched.reserve(sockets.size());
    for (const int socket : sockets)
        watched.push_back({.fd = socket, .events = POLLIN, .revents = 0});
    poll(watched.data(), watched.size(), milliseconds);
}

void Network::Deliver(const std::function<void()>& callback)
{
    try {
        callback();
    } catch (const std::exception& exception) {
        base::LogException(exception, "Network callback");
    }
}

}  // namespace platform
