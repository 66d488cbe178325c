#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A globally unique id. The default is all zeros.
class Guid {
public:
    static Guid New();
    /// Takes the 8-4-4-4-12 hexadecimal form, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    /// The 8-4-4-4-12 form, in lower case.
    std::string ToText() const { return _text; }

    bool operator==(const Guid&) const = default;

private:
    std::string _text = "00000000-0000-0000-0000-000000000000";
};

}  // namespace platform
