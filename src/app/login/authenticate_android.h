#pragma once

#include "app/login/authentication_manager.h"

/// The platform sign-in of Android, which also logs in to the back end or links its account.
class AuthenticateAndroid : public AuthenticationManager {
public:
    /// A sign-in that is not forced first asks whether the player declined one before.
    static inline bool checkSignInDeclined = false;
    /// The next login needs a fresh server auth code.
    static inline bool postAuthTokenRequest = false;

    void Authenticate(std::function<void(bool signedIn)> callback, bool force) override;
};
