/*
 * Registers the path of `LoftLayer` on top of what `Component` describes.
 */
#include "engine/render/splines/loft_layer.h"

#include "base/type.h"

namespace engine {

void LoftLayer::Describe(base::Type<LoftLayer>& type)
{
    type.Base<Component>().Field("Path", &LoftLayer::Path);
}

}  // namespace engine
