#pragma once

#include <optional>
#include <string>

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

/// Nothing until the service knows, and when there was no advertisement.
std::optional<Record> Read();

}  // namespace platform::Attribution
