#pragma once

#include "engine/scene/singleton.h"

/// Signs the player in to the platform's game services. This base class stands for a platform without any.
class AuthenticationManager : public Singleton<AuthenticationManager> {
public:
    virtual void Authenticate(std::function<void(bool signedIn)> callback, bool /*force*/) { callback(false); }

    bool initialized = false;
};
