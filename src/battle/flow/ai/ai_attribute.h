#pragma once

#include <string>

#include "base/describe.h"
#include "engine/scene/curve.h"

namespace QEL::Stavik::DynamicAI {

/// Turns the value of an attribute into a score.
struct AIAttributeCurve {
    static void Describe(base::Type<AIAttributeCurve>& type);

    float Evaluate(float x) const { return Curve.Evaluate(x); }

    engine::Curve Curve;
};

/// A curve with a name, for schemes that look their attributes up by one.
struct AIAttribute {
    static void Describe(base::Type<AIAttribute>& type);

    std::string ID;
    AIAttributeCurve Curve;
};

}  // namespace QEL::Stavik::DynamicAI
