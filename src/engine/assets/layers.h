#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The layer that has that name in content/layers.yaml.
std::optional<int> LayerNamed(std::string_view name);

/// `LayerNamed`, looked up again only once the content's files have changed: for what asks every frame.
class NamedLayer {
public:
    explicit NamedLayer(std::string_view name)
        : _name(name)
    {
    }

    std::optional<int> Get() const;

private:
    std::string _name;
    mutable std::uint64_t _revision = 0;
    mutable std::optional<int> _layer;
};

}  // namespace engine
