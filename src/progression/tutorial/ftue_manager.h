#pragma once

#include "engine/scene/singleton.h"

namespace QEL::FTE {

/// Runs the tutorial's sequences.
class FtueManager : public Singleton<FtueManager> {
public:
    bool InTutorial() const;
    /// Drops the running sequence, and this manager with it.
    void Destroy();
};

}  // namespace QEL::FTE

using QEL::FTE::FtueManager;
