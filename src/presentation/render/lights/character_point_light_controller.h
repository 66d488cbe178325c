#pragma once

#include "presentation/render/lights/point_light_controller.h"

/// A point light of a figure or an effect. It registers as soon as it is made.
class CharacterPointLightController : public PointLightController {
public:
    static void Describe(base::Type<CharacterPointLightController>& type);

    void Setup();

protected:
    void OnCreated() override;
};
