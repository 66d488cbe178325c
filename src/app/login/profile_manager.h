#pragma once

#include "client/client_listener.h"

/// Reserved for the player's profile. So far it only follows the connection.
class ProfileManager : public Singleton<ProfileManager, ClientListener> {};
