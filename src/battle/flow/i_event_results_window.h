#pragma once

#include <functional>

#include "base/ptr.h"

namespace UI {
struct ResultsConfig;
}

/// What the battle asks of the window that follows a wave of Zudazov Ariv.
class IEventResultsWindow {
public:
    virtual ~IEventResultsWindow() = default;

    virtual void Init(const Ptr<UI::ResultsConfig>& resultsConfig, std::function<void()> onContinue) = 0;
};
