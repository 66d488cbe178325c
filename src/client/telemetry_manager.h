#pragma once

#include "client/redshift_analytics.h"
#include "engine/scene/singleton.h"

namespace QEL::Client::Model {
class CampaignInfo;
}

namespace QEL::Telemetry {

/// Posts the diagnostic events that the game data's "telemetry" table asks for, and drops all others.
class TelemetryManager : public Singleton<TelemetryManager> {
public:
    /// The time, the frame rate and the device model take the place of `num_4`, `num_3` and `str_6`.
    static void Send(RedshiftAnalytics record);

    /// These do nothing when given an empty reference.
    static void ButtonPressed(const Ref<SceneObject>& button);
    static void CompleteCampaignEvent(const Ptr<Client::Model::CampaignInfo>& info);
    static void RaidCampaignEvent(const Ptr<Client::Model::CampaignInfo>& info);
};

}  // namespace QEL::Telemetry

using QEL::Telemetry::TelemetryManager;
