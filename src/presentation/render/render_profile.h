#pragma once

#include "base/describe.h"

#include <string>

/// What the renderer may use on this device.
class RenderProfile : public base::Object {
public:
    static void Describe(base::Type<RenderProfile>& type);

    /// "Off", "Low", "Medium" or "High".
    std::string enviro_detail = "High";
};
