#pragma once

#include "base/json.h"
#include "sandbox/request.h"

namespace sandbox {

/// Makes a guest and signs it in, as a first start of the game does, through `serve`, which takes a `Request` and gives
/// the answer's envelope. Gives the envelope of the login.
template<class Serve>
Json LogInNewGuest(Serve serve)
{
    const Json guestToken = serve(Request{.Path = "/user/guest"})["result"]["token"];
    return serve(Request{.Path = "/user/login/guest", .Headers = Json::Object({{"qel-guest-token", guestToken}})});
}

}  // namespace sandbox
