/*
 * Stands in for an attribution service: starts and events are only recorded, while tokens and the
 * network's name come from the settings.
 */
#include "platform/services/attribution.h"

#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"

#include <fmt/core.h>

namespace platform::Attribution {

void Start(Configuration configuration)
{
    StandIn::Record("Attribution.Start", configuration.AppToken);
    // Without a callback nothing is scheduled; otherwise it runs through StandIn::Answer with the
    // configured delay.
    if (configuration.AttributionChanged)
        StandIn::Answer(std::move(configuration.AttributionChanged), configuration.StartDelaySeconds);
}

void TrackEvent(const TrackedEvent& event)
{
    base::Json arguments = base::Json::Object({{"token", event.Token}});
    // The currency is recorded only along with a revenue.
    if (event.Revenue) {
        arguments.Set("revenue", *event.Revenue);
        arguments.Set("currency", event.Currency);
    }
    if (!event.CallbackParameters.IsNull())
        arguments.Set("callback", event.CallbackParameters);
    StandIn::Record("Attribution.TrackEvent", std::move(arguments));
}

std::string EventToken(std::string_view name)
{
    return Settings::GetString(fmt::format("attribution.events.{}", name));
}

std::optional<Record> Read()
{
    const std::string network = Settings::Get("attribution.network").TextOr("");
    // An empty or missing network name means that there is no record.
    return network.empty() ? std::nullopt : std::optional(Record{.Network = network});
}

}  // namespace platform::Attribution
