#pragma once

#include "app/login/authentication_manager.h"
#include "client/response_error.h"

/// The platform sign-in of Android, which also logs in to the back end or links its account.
class AuthenticateAndroid : public AuthenticationManager {
public:
    /// A sign-in that is not forced first asks whether the player declined one before.
    static inline bool checkSignInDeclined = false;
    /// The next login needs a fresh server auth code.
    static inline bool postAuthTokenRequest = false;

    /// True after a sign-out or a failed sign-in. No sign-in is tried until the player asks for one.
    static bool DidUserSignOut();
    static void SetSignedOut(bool signedOut);
    static bool WasSignInDeclined();

    /// While another sign-in runs this does nothing, and `done` is never called. Nor is it after a switch of accounts.
    void Authenticate(Callback done, bool force) override;
    Routine KickOffAuthenticate();

private:
    void OnPlatformAnswer(bool succeeded);
    void LoginWithPlatformAccount();
    void OnLinked(Ptr<ResponseError> error);
    void OfferAccountSwitch();
    static void SwitchAccount();
    void Finish(bool signedIn);

    Callback callback;
};
