#pragma once

#include "base/ptr.h"

struct PVPResultsConfig;

/// What the battle asks of the window that tells how a match has ended.
class IPVPPostBattleWindow {
public:
    virtual ~IPVPPostBattleWindow() = default;

    virtual void Init(const Ptr<PVPResultsConfig>& resultsConfig) = 0;
};
