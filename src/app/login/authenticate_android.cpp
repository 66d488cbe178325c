#include "app/login/authenticate_android.h"

#include "base/not_built.h"
#include "engine/scene/frame.h"

namespace {

const engine::ShutdownStep ResetFlags{[] {
    AuthenticateAndroid::checkSignInDeclined = false;
    AuthenticateAndroid::postAuthTokenRequest = false;
}};

}  // namespace

void AuthenticateAndroid::Authenticate(std::function<void(bool signedIn)> callback, bool)
{
    NOT_BUILT();
    callback(false);
}
