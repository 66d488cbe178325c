#include "base/type.h"
#include "engine/scene/component.h"

/// A marker that scenes may carry. It does nothing.
class SuperCamQuickControl : public Component {};

REGISTER_TYPE(SuperCamQuickControl);
