#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"

/// Shows a developer the normals of its object's mesh, as debug lines.
class DebugNormals : public Component {
public:
    static void Describe(base::Type<DebugNormals>& type);

    Color col = Color::Red;

protected:
    void Tick() override;
};
