#pragma once

#include "base/describe.h"
#include "engine/scene/gradient.h"

/// A gradient as an asset of its own.
class GradientContainer : public base::Object {
public:
    static void Describe(base::Type<GradientContainer>& type);

    static engine::Gradient DeepCopy(const engine::Gradient& source) { return source; }
    /// Only an authoring tool can edit a gradient; in the game it is kept and given back as it came.
    engine::Gradient GradientField(std::string_view label, const engine::Gradient& source);

    engine::Gradient colorGradient;
};
