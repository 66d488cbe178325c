/*
 * Stores each channel's switch as an integer, under a key made from the channel's name.
 */
#include "core/debug_channel_utility.h"

#include "platform/storage/preferences.h"

namespace DebugChannelUtility {

std::string FormatChannelPref(DebugChannel channel)
{
    // PVP gives "channelPVP". Renaming an enumerator therefore loses its stored switch.
    return "channel" + EnumName(channel);
}

bool HasChannelPref(DebugChannel channel)
{
    return platform::Preferences::HasKey(FormatChannelPref(channel));
}

bool GetChannelPref(DebugChannel channel)
{
    return platform::Preferences::GetInt(FormatChannelPref(channel)) != 0;
}

void SetChannelPref(DebugChannel channel, bool value)
{
    platform::Preferences::SetInt(FormatChannelPref(channel), value ? 1 : 0);
}

}  // namespace DebugChannelUtility
