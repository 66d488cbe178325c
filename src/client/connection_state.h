/*
 * Defines the connection states; a new state must go in both lists.
 */
#pragma once

#include "base/enum.h"

namespace QEL::Client {

enum class ConnectionState { DISCONNECTED, CONNECTING, CONNECTED };
DESCRIBE_ENUM(ConnectionState, DISCONNECTED, CONNECTING, CONNECTED);

}  // namespace QEL::Client

using QEL::Client::ConnectionState;
