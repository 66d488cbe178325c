#pragma once

#include "engine/scene/component.h"

namespace UI {

/// Opens the chart of which affinity beats which.
class AffinityButtonController : public Component {
public:
    static void Describe(base::Type<AffinityButtonController>& type);

    void OnClick();
};

}  // namespace UI
