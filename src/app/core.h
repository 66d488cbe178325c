#pragma once

#include "engine/scene/component.h"

namespace QEL::Stavik {

/// Puts the managers that all others depend on onto the application's host object, which it keeps across scenes.
class Core : public Component {
protected:
    void OnCreated() override;
};

}  // namespace QEL::Stavik
