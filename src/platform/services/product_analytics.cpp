#include "platform/services/product_analytics.h"

#include "platform/services/stand_in.h"

namespace platform::ProductAnalytics {

void SetUserId(std::string_view id)
{
    StandIn::Record("ProductAnalytics.SetUserId", id);
}

void LogEvent(std::string_view name, const base::Json& parameters)
{
    StandIn::Record("ProductAnalytics.LogEvent", base::Json::Object({{"name", name}, {"parameters", parameters}}));
}

}  // namespace platform::ProductAnalytics
