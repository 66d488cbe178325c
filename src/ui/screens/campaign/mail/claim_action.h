#pragma once

#include "client/data/model/store/gift.h"

#include <functional>

namespace UI {

/// Claims a gift, and then runs one of the two actions. Either may be empty.
using ClaimAction
    = std::function<void(const Ptr<Gift>& gift, std::function<void()> onClaimed, std::function<void()> onFailed)>;

}  // namespace UI
