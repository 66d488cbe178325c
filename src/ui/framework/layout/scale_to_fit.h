#pragma once

#include "engine/scene/component.h"
#include "engine/scene/decoration.h"

namespace QEL::Stavik::UI {

/// Scales its object, which has a size of its own, evenly so that it just fits its parent: lettering, borders and all.
class ScaleToFit : public Component, public engine::IDecoration {
private:
    void LateTick() override;
};

}  // namespace QEL::Stavik::UI
