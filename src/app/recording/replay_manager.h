#pragma once

#include "engine/scene/singleton.h"

/// Starts and follows the system's screen capture.
class ReplayManager : public Singleton<ReplayManager> {
protected:
    void OnCreated() override;
};
