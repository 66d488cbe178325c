#pragma once

#include "base/enum.h"

#include <string>

namespace QEL::Client {

/// The built-in environments. Their addresses are the settings under "server.environments".
enum class Servers {
    LOCAL,
    DEV,
    DEV_2,
    DEV_3,
    DEV_4,
    DEV_5,
    STAGING,
    LOADTEST,
    PRODUCTION_GREEN,
    PRODUCTION_GREEN_INACTIVE,
    PRODUCTION_BLUE,
    PRODUCTION_BLUE_INACTIVE,
};
DESCRIBE_ENUM(Servers, LOCAL, DEV, DEV_2, DEV_3, DEV_4, DEV_5, STAGING, LOADTEST, PRODUCTION_GREEN,
    PRODUCTION_GREEN_INACTIVE, PRODUCTION_BLUE, PRODUCTION_BLUE_INACTIVE);

}  // namespace QEL::Client
