/*
 * Binds the telemetry switches and decides whether a record may be sent.
 */
#include "client/data/tables/telemetry_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void TelemetryData::Describe(base::Type<TelemetryData>& type)
{
    type.Field("id", &TelemetryData::ID).Field("e_id", &TelemetryData::event_id);
}

bool TelemetryWrapper::GetEnabled(std::string_view id, std::optional<std::string_view> e_id) const
{
    // One matching row is enough. With no row for the id, a record that names a sub-event is
    // refused.
    return !e_id || FindMultipleByPK(id).Any([&](const auto& row) { return !row->event_id || row->event_id == e_id; });
}

}  // namespace QEL::Client::Gamedata
