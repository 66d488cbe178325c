#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The layer that has that name in content/layers.yaml.
std::optional<int> LayerNamed(std::string_view name);

}  // namespace engine
