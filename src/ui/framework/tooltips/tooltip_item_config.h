#pragma once

#include "base/delegate.h"

#include <string>

namespace QEL::Stavik::UI {

/// What a tooltip shows. An empty text leaves the template's own.
struct TooltipItemConfig {
    std::string ItemText;
    std::string ButtonText;
    Delegate<> ButtonAction;
    std::string TimerID;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::TooltipItemConfig;
