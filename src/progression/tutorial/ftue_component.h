#pragma once

#include "base/not_built.h"
#include "engine/scene/component.h"

namespace QEL::FTE {

/// Marks a part of the interface that the tutorial can point at.
class FtueComponent : public Component {
public:
    /// Registers anew, for a widget that now shows another card.
    void ResetId() { NOT_BUILT(); }

    bool WorldObject = false;
};

}  // namespace QEL::FTE

using QEL::FTE::FtueComponent;
