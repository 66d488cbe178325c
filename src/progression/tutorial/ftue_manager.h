#pragma once

#include "engine/scene/singleton.h"

namespace QEL::FTE {

/// Runs the tutorial's sequences.
class FtueManager : public Singleton<FtueManager> {
public:
    bool InTutorial() const;
};

}  // namespace QEL::FTE

using QEL::FTE::FtueManager;
