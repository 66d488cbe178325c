#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// A connection, transfer or server that `Network` keeps moving for as long as somebody holds it.
class Endpoint {
public:
    Endpoint() = default;
    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;
    virtual ~Endpoint() = default;

    /// Moves bytes without blocking, then runs the callbacks that are due.
    virtual void Poll() = 0;
    /// Whether something is under way that needs no time to pass, only more polling.
    virtual bool IsInFlight() const = 0;
    /// Adds the sockets whose input is worth waking up for.
    virtual void ListSockets(std::vector<int>&) const {}
    /// Whether bytes wait to be written, which rules out sleeping.
    virtual bool HasOutput() const { return false; }
};

/// Drives all endpoints. There is no network thread: every callback runs on the main thread, inside these calls.
class Network {
public:
    static void Add(std::weak_ptr<Endpoint> endpoint);

    /// Called once a frame, before the clock advances. On simulated time it returns only when nothing is in flight,
    /// so that no time-out can overtake an answer. A request that a server of this process holds back is not in flight.
    static void Service();

    static void Poll();
    /// How long, in real time, simulated time waits for a peer in another process before it runs on without it.
    static void SetPatience(double seconds);
    /// Sleeps until input arrives, or for that long.
    static void Wait(int milliseconds);

    /// Runs an endpoint's callback. An exception is logged, and the other callbacks still run.
    static void Deliver(const std::function<void()>& callback);
};

}  // namespace platform
