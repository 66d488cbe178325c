#pragma once

#include "client/response_error.h"

/// For screens that are handed an error. It shows nothing, because the envelope hook has already told the player.
namespace QEL::Client::UINetworkErrorHandler {

inline void Display(const Ptr<ResponseError>&) {}

}  // namespace QEL::Client::UINetworkErrorHandler
