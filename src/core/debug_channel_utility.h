#pragma once

#include "core/debug_channel.h"

#include <string>

/// The log channels' switches in the preference store.
namespace DebugChannelUtility {

std::string FormatChannelPref(DebugChannel channel);
bool HasChannelPref(DebugChannel channel);
/// False when none is stored.
bool GetChannelPref(DebugChannel channel);
/// Does not save the store.
void SetChannelPref(DebugChannel channel, bool value);

}  // namespace DebugChannelUtility
