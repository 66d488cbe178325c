#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// The season of live matches as the caller sees it. Each calendar month is one.
Json SeasonInfo(Call& call);

}  // namespace sandbox
