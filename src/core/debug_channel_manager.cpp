/*
 * Holds one switch for each channel in memory, filled from the stored preferences. Later changes
 * here are not written back to the store.
 */
#include "core/debug_channel_manager.h"

#include "core/debug_channel_utility.h"
#include "engine/scene/frame.h"

#include <array>

namespace DebugChannelManager {
namespace {

std::array<bool, static_cast<size_t>(DebugChannel::DBG_NUM_CHANNELS)> channels{};

const engine::ShutdownStep SwitchAllOff{[] { channels.fill(false); }};

bool& SwitchOf(DebugChannel channel)
{
    // The bounds check makes DBG_NUM_CHANNELS, which is a count and has no switch, throw
    // std::out_of_range.
    return channels.at(static_cast<size_t>(channel));
}

}  // namespace

void Init()
{
    for (size_t index = 0; index < channels.size(); ++index)
        channels[index] = DebugChannelUtility::GetChannelPref(static_cast<DebugChannel>(index));
    // Tests for a missing preference, so a general channel stored as off stays off.
    if (!DebugChannelUtility::HasChannelPref(DebugChannel::DBG_GENERAL))
        EnableChannel(DebugChannel::DBG_GENERAL);
}

bool ChannelEnabled(DebugChannel index)
{
    return SwitchOf(index);
}

void EnableChannel(DebugChannel index)
{
    SwitchOf(index) = true;
}

void DisableChannel(DebugChannel index)
{
    SwitchOf(index) = false;
}

}  // namespace DebugChannelManager
