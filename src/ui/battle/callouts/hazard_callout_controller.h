#pragma once

#include "engine/scene/component.h"

struct HazardController;

namespace engine {
class Image;
class Text;
}

namespace UI {

/// A line that names a rule of the arena.
class HazardCalloutController : public Component {
public:
    static void Describe(base::Type<HazardCalloutController>& type);

    void SetHazardInfo(const Ptr<HazardController>& hazard);

    Ref<engine::Image> Icon;
    Ref<engine::Text> Text;
};

}  // namespace UI
