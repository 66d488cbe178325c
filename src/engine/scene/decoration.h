#pragma once

namespace engine {

/// Marks a component of the game that only shapes how its object looks, and needs no manager, player or `Init` for
/// that: a light, a tint, a spinner. When a template is shown alone, these run and the game's others are left out.
class IDecoration {
public:
    virtual ~IDecoration() = default;
};

}  // namespace engine
