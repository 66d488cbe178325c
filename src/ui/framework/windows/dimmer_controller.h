#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace QEL::Stavik::UI {

/// The one shade that the window manager puts behind the newest popup or alert.
class DimmerController : public Component {
public:
    static void Describe(base::Type<DimmerController>& type);

    void EnableDimmer(bool enable);
    void SetAsLastSibling();
    void SetDimmerOpacity(float opacity);

    Ref<SceneObject> DimmerObject;
    Ref<engine::Image> DimmerImage;

private:
    void OnCreated() override { EnableDimmer(false); }
};

}  // namespace QEL::Stavik::UI
