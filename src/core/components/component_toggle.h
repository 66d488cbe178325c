#pragma once

#include "engine/scene/component.h"
#include "engine/scene/decoration.h"

/// Swaps two pairs of components at each press of the space key, for comparing two looks. It runs wherever a
/// template is shown, as a designer's tool should.
class ComponentToggle : public Component, public engine::IDecoration {
public:
    static void Describe(base::Type<ComponentToggle>& type);

    Ref<Component> odd1;
    Ref<Component> odd2;
    Ref<Component> even1;
    Ref<Component> even2;
    int num = 0;

protected:
    void Tick() override;
};
