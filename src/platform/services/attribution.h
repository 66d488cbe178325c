#pragma once

#include "base/json.h"

#include <functional>
#include <optional>
#include <string>

/// The service that tells which advertisement led to an installation, and what came of it.
namespace platform::Attribution {

/// The advertisement that led to this installation.
struct Record {
    std::string AdId;
    std::string Network;
    std::string AdGroup;
    std::string Campaign;
    std::string Creative;
    std::string ClickLabel;
    std::string TrackerName;
    std::string TrackerToken;
};

enum class Environment { Sandbox, Production };
enum class LogLevel { Verbose, Info, Error, Assert };

struct Configuration {
    std::string AppToken;
    Attribution::Environment Environment = Environment::Sandbox;
    Attribution::LogLevel LogLevel = LogLevel::Info;
    double StartDelaySeconds = 0;
    std::function<void()> AttributionChanged;
};

struct TrackedEvent {
    std::string Token;
    std::optional<double> Revenue;
    std::string Currency;
    base::Json CallbackParameters;
};

void Start(Configuration configuration);
void TrackEvent(const TrackedEvent& event);
/// The token of one of the events under the setting "attribution.events".
std::string EventToken(std::string_view name);

/// Nothing until the service knows, and when there was no advertisement.
std::optional<Record> Read();

}  // namespace platform::Attribution
