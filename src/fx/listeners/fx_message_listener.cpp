/*
 * Keeps a listener registered with FXManager from its creation to its destruction. A subclass that
 * overrides either hook must call this one too.
 */
#include "fx/listeners/fx_message_listener.h"

#include "base/type.h"
#include "fx/core/fx_globals.h"
#include "fx/core/fx_manager.h"

REGISTER_TYPE(FXMessageListener);

void FXMessageListener::OnCreated()
{
    FXManager::Instance()->RegisterMessageListener(this);
}

void FXMessageListener::OnDestroyed()
{
    if (const Ref<FXManager> manager = FXManager::Existing())
        manager->UnRegisterMessageListener(this);
}

// Edit mode drops the message, so previews do not set off game logic.
void FXMessageListener::Forward(std::string_view message)
{
    if (!FXGlobals::editMode)
        SendMessage(message);
}
