#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// The season of live matches as the caller sees it. Each calendar month is one. When a new one has begun since the
/// caller last asked, the old one's rewards are mailed first, and trophies beyond the last league are taken back.
Json SeasonInfo(Call& call);
/// Only the first half of that: mails the rewards of a season that has ended since the caller last asked.
void CloseEndedSeason(Call& call);

}  // namespace sandbox
