#include "platform/services/product_analytics.h"

#include "base/not_built.h"

namespace platform::ProductAnalytics {

void SetUserId(std::string_view)
{
    NOT_BUILT();
}

void LogEvent(std::string_view, const base::Json&)
{
    NOT_BUILT();
}

}  // namespace platform::ProductAnalytics
