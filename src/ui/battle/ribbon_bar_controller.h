#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The row of portraits that shows whose turns come next.
class RibbonBarController : public Component {
public:
    void ClearState();
};

}  // namespace UI
