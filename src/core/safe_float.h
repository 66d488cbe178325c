#pragma once

#include <cmath>
#include <concepts>
#include <string>

namespace base {
class Json;
template<class T>
struct Converter;
}

namespace QEL::Stavik {

/// A float that never lies in memory as itself. It converts to and from `float`, and so computes like one.
/// The mask costs precision: a small number reads back up to about 3e-5 off.
class SafeFloat {
public:
    SafeFloat() = default;
    SafeFloat(float plain);

    float GetValue() const { return _value - _offset; }
    operator float() const { return GetValue(); }
    void Dispose() { *this = {}; }
    std::string ToString() const;

    /// Unlike plain floats, two NaN values are equal.
    template<std::same_as<SafeFloat> T>
    bool operator==(T other) const
    {
        return GetValue() == other.GetValue() || (std::isnan(GetValue()) && std::isnan(other.GetValue()));
    }

private:
    float _offset = 0;
    float _value = 0;
};

/// In JSON a masked value is a plain number.
struct SafeFloatJsonConverter {
    static SafeFloat FromJson(const base::Json& json);
    static base::Json ToJson(SafeFloat value);
};

}  // namespace QEL::Stavik

template<>
struct base::Converter<QEL::Stavik::SafeFloat> : QEL::Stavik::SafeFloatJsonConverter {};

using QEL::Stavik::SafeFloat;
