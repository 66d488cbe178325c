#pragma once

#include "engine/scene/singleton.h"

/// Signs the player in to the platform's game services. This base class stands for a platform without any.
class AuthenticationManager : public Singleton<AuthenticationManager> {
public:
    enum class AuthenticationState { UNKNOWN, AUTHENTICATING, AUTHENTICATION_COMPLETE };
    using Callback = std::function<void(bool signedIn)>;

    virtual void Authenticate(Callback callback, bool /*force*/) { callback(false); }

    AuthenticationState AuthState() const { return _authState; }
    void SetAuthenticationState(AuthenticationState state) { _authState = state; }

    bool initialized = false;

private:
    AuthenticationState _authState = AuthenticationState::UNKNOWN;
};
