#pragma once

#include "core/debug_channel.h"

/// Which log channels are on in this run. All are off until `Init`.
namespace DebugChannelManager {

/// Follows the stored switches. Without one, only the general channel is on.
void Init();

bool ChannelEnabled(DebugChannel index);
void EnableChannel(DebugChannel index);
void DisableChannel(DebugChannel index);

}  // namespace DebugChannelManager
