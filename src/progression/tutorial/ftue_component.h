#pragma once

#include "engine/scene/component.h"

namespace QEL::FTE {

/// Marks a part of the interface that the tutorial can point at.
class FtueComponent : public Component {};

}  // namespace QEL::FTE

using QEL::FTE::FtueComponent;
