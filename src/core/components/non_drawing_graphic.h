#pragma once

#include "engine/scene/decoration.h"
#include "engine/ui/graphic.h"

namespace QEL::Stavik::UI {

/// Is never seen, but takes touches like any graphic.
class NonDrawingGraphic : public engine::HitArea, public engine::IDecoration {};

}  // namespace QEL::Stavik::UI
