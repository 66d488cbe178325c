/*
 * Enrols a component with the client manager while it lives, and passes connection states on.
 */
#include "client/client_listener.h"

#include "client/client_manager.h"

namespace QEL::Client {

void ClientListener::OnSubSystemState(ConnectionState state)
{
    // Stored first, so that an override already reads the new state.
    subSystemState = state;
    OnConnectionStateChange(state);
}

void ClientListener::OnCreated()
{
    Object()->KeepAcrossScenes();
    if (const auto manager = ClientManager::Instance())
        manager->RegisterSubsystem(this);
}

void ClientListener::OnDestroyed()
{
    if (const auto manager = ClientManager::Instance())
        manager->UnRegisterSubsystem(this);
}

}  // namespace QEL::Client
