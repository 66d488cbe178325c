#pragma once

#include <functional>

#include "base/ptr.h"

class BattleModeData;

/// What the battle asks of the window that presents the two players of a match.
class IPVPVSWindow {
public:
    virtual ~IPVPVSWindow() = default;

    virtual void Init(const Ptr<BattleModeData>& modeData) = 0;
    virtual void Intro() = 0;
    /// Announces who moves first, calls back and closes.
    virtual void OnBattleReadyToStart(std::function<void()> callback) = 0;
};
