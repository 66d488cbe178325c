#pragma once

#include "engine/scene/component.h"

/// Keeps its object alive across scene changes.
class Persistent : public Component {
protected:
    void OnCreated() override;
};
