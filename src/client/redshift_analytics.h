#pragma once

#include "base/describe.h"

#include <optional>
#include <string>

namespace QEL::Client {

/// One telemetry event: `{.eventType = "modeswitch", .str_1 = mode, .num_1 = seconds}`.
struct RedshiftAnalytics {
    static void Describe(base::Type<RedshiftAnalytics>& type);

    std::string eventType;
    std::optional<std::string> str_1, str_2, str_3, str_4, str_5, str_6;
    int num_1 = 0, num_2 = 0, num_3 = 0, num_4 = 0;
};

}  // namespace QEL::Client

using QEL::Client::RedshiftAnalytics;
