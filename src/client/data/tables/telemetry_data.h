#pragma once

#include "client/data/tables/base_game_data.h"

namespace QEL::Client::Gamedata {

/// Allows one kind of telemetry record.
struct TelemetryData {
    static void Describe(base::Type<TelemetryData>& type);

    std::string ID;
    std::optional<std::string> event_id;  ///< Absent for every sub-event.
};

/// The telemetry switches.
class TelemetryWrapper : public BaseGameData<TelemetryData> {
public:
    /// A record without a sub-event may always be sent.
    bool GetEnabled(std::string_view id, std::optional<std::string_view> e_id) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::TelemetryData;
