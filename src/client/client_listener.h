#pragma once

#include "client/connection_state.h"
#include "engine/scene/singleton.h"

#include <string>

namespace QEL::Client {

/// A manager that follows the connection: `class StatsManager : public Singleton<StatsManager, ClientListener>`.
class ClientListener : public Component {
public:
    ConnectionState SubSystemState() const { return subSystemState; }
    void OnSubSystemState(ConnectionState state);

    virtual void OnConnectionStateChange(ConnectionState) {}
    virtual void OnFatalError(const std::string& /*message*/) {}
    virtual void OnError(int /*code*/, const std::string& /*message*/) {}

protected:
    /// These register and unregister the listener, so an override calls them.
    void OnCreated() override;
    void OnDestroyed() override;

    ConnectionState subSystemState = ConnectionState::DISCONNECTED;
};

}  // namespace QEL::Client

using QEL::Client::ClientListener;
