#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// The span of time over which deeds are counted. The values are the "reset_freq" of the "achievements" table.
namespace Period {
inline constexpr std::string_view Ever = "EVER";
inline constexpr std::string_view Daily = "DAILY";
inline constexpr std::string_view Weekly = "WEEKLY";
}

/// Notes something that the player did, for the quests and achievements whose "deed" it is.
void CountDeed(Call& call, std::string_view deed, int times = 1);

/// The player's {ends_at, deeds, announced, claimed} of the running period. It starts afresh when one has ended.
Json& DeedsOf(Call& call, std::string_view period);

}  // namespace sandbox
