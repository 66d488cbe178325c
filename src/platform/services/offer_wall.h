#pragma once

#include "base/event.h"

#include <string_view>

/// The advertising service's wall of offers.
namespace platform::OfferWall {

void Connect(std::string_view sdkKey);
/// Tells whether `Connect` succeeded.
Event<bool>& Connected();
void SetDebugEnabled(bool enabled);
void SetUserId(std::string_view id);

}  // namespace platform::OfferWall
