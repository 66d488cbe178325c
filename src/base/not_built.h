#pragma once

#include "base/log.h"

/// Starts a body that has not been written yet. Warns the first time it is reached.
#define NOT_BUILT()                                                                                                    \
    do {                                                                                                               \
        [[maybe_unused]] static const bool warned                                                                      \
            = (::base::LogWarning("Not built yet: {}", std::source_location::current().function_name()), true);        \
    } while (false)
