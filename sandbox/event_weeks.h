#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// The event that runs now and the one after it, as {_id, start, end}. Each lasts from Monday to Monday.
Json EventWeeks(const Call& call);

}  // namespace sandbox
