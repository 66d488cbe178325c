#pragma once

#include "base/object.h"

#include <string>

/// What the renderer may use on this device.
class RenderProfile : public base::Object {
public:
    /// "Off", "Low", "Medium" or "High".
    std::string enviro_detail = "High";
};
