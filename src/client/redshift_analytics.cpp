/*
 * Ties each member of a telemetry event to its name in the type description, which learns of a new
 * slot only once it is added here.
 */
#include "client/redshift_analytics.h"

#include "base/type.h"

namespace QEL::Client {

void RedshiftAnalytics::Describe(base::Type<RedshiftAnalytics>& type)
{
    // An unset string slot is an empty optional, but an unset number reads 0, just like a measured
    // 0.
    type.Field("eventType", &RedshiftAnalytics::eventType)
        .Field("str_1", &RedshiftAnalytics::str_1)
        .Field("str_2", &RedshiftAnalytics::str_2)
        .Field("str_3", &RedshiftAnalytics::str_3)
        .Field("str_4", &RedshiftAnalytics::str_4)
        .Field("str_5", &RedshiftAnalytics::str_5)
        .Field("str_6", &RedshiftAnalytics::str_6)
        .Field("num_1", &RedshiftAnalytics::num_1)
        .Field("num_2", &RedshiftAnalytics::num_2)
        .Field("num_3", &RedshiftAnalytics::num_3)
        .Field("num_4", &RedshiftAnalytics::num_4);
}

}  // namespace QEL::Client
