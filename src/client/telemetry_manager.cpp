/*
 * Turns game events into analytics records and passes on those that the telemetry table enables.
 * The event methods each fill in a type and a detail string, then call `Send`, which filters,
 * stamps and forwards the record.
 */
#include "client/telemetry_manager.h"

#include "app/device/performance_stats.h"
#include "base/format.h"
#include "base/numbers.h"
#include "client/client_manager.h"
#include "client/data/model/progress/campaign_info.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/telemetry_data.h"
#include "engine/ui/text.h"
#include "platform/device/system_info.h"

namespace QEL::Telemetry {
namespace {

// An event needs its own row in the table, and that row must also accept the detail in `str_1`.
// While the tables are not loaded, every event is dropped.
bool IsWanted(const RedshiftAnalytics& record)
{
    const auto tables = Tables();
    if (!tables || !tables->Telemetry || !tables->Telemetry->FindByPK(record.eventType))
        return false;
    return tables->Telemetry->GetEnabled(record.eventType, record.str_1);
}

}  // namespace

void TelemetryManager::Send(RedshiftAnalytics record)
{
    // Checked first, so a dropped event costs no device queries.
    if (!IsWanted(record))
        return;
    record.num_4 = base::ToInt(engine::Time::Real());
    record.num_3 = PerformanceStats::Instance()->FPS;
    record.str_6 = platform::SystemInfo::DeviceModel();
    ClientManager::Instance()->SendAnalytics(record);
}

void TelemetryManager::ButtonPressed(const Ref<SceneObject>& button)
{
    const auto label = button ? button->GetComponentInChildren<engine::Text>() : nullptr;
    if (label && !label->GetText().empty())
        Send({.eventType = "button", .str_1 = label->GetText()});
}

void TelemetryManager::CompleteCampaignEvent(const Ptr<Client::Model::CampaignInfo>& info)
{
    if (!info)
        return;
    // Difficulty 1, chapter 3, node 7 and value 2 give "1-3-7-2". The table's filter sees this
    // same string.
    const std::string entry = Format("{0}-{1}-{2}-{3}", info->Difficulty, info->Chapter, info->Node, info->Value);
    Send({.eventType = "c_event", .str_1 = entry});
}

void TelemetryManager::RaidCampaignEvent(const Ptr<Client::Model::CampaignInfo>& info)
{
    if (info)
        Send({.eventType = "raid_event", .str_1 = Format("{0}-{1}-{2}", info->Difficulty, info->Chapter, info->Node)});
}

}  // namespace QEL::Telemetry
