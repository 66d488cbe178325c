#pragma once

#include <string_view>

namespace engine {

/// Lets every object of every template write one field under a short key. Define one at namespace scope:
///
///     const ShortKey RectKey{"rect", "RectTransform.Anchoring"};
///
/// The key adds the component where it is missing. A template gives keys of its own with `keys:`.
struct ShortKey {
    ShortKey(std::string_view key, std::string_view target);

    /// Empty for an unknown key.
    static std::string_view TargetOf(std::string_view key);
};

}  // namespace engine
