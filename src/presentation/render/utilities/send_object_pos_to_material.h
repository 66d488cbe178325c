#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/decoration.h"

/// Tells a material, in every frame, where its object is in the world.
class SendObjectPosToMaterial : public Component, public engine::IDecoration {
public:
    static void Describe(base::Type<SendObjectPosToMaterial>& type);

    Ptr<engine::Material> targetMaterial;
    std::string materialGlobalName = "_ObjectPos";

protected:
    void Tick() override;
};
