/*
 * Carries one value of nearly any type behind a single class. The constructor picks the kind at
 * compile time: numbers, truth values and text go into fields of their own, and everything else is
 * held as an object, boxed if need be. `Is` and `As` make the same choice from the requested type,
 * and reach objects through `Unbox`.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "base/type_name.h"

namespace base {

// Matches the exact type, so a class derived from an instance of the template does not count. The
// template may take type parameters only.
template<class T, template<class...> class Template>
inline constexpr bool IsA = false;
template<class... Args, template<class...> class Template>
inline constexpr bool IsA<Template<Args...>, Template> = true;

/// The T that `object` is or boxes, or null.
template<class T>
T* Unbox(Object* object)
{
    if constexpr (std::is_polymorphic_v<T>) {
        if (T* value = Cast<T>(object))
            return value;
    }
    // A type derived from `Object` is held as itself, and an abstract one cannot be stored by
    // value, so for both the cast above is the only way.
    if constexpr (!std::is_base_of_v<Object, T> && !std::is_abstract_v<T>) {
        if (auto* box = Cast<Box<T>>(object))
            return &box->Content;
    }
    return nullptr;
}

/// Any one value, or none: the argument of a call by name, the payload of a message, a member read by name.
class Value {
public:
    // The order matters: the conversions test `<= Integer` to find the kinds that `_integer`
    // answers for. A kind with storage of its own belongs after Integer.
    enum class Kind : std::uint8_t { None, Bool, Integer, Real, Text, Object };

    Value() = default;
    Value(std::nullptr_t) {}

    // Arrays are let in for string literals, which are not copy-constructible: `Value("abc")`
    // deduces `char[4]`. Leaving out `Value` itself keeps a value from being wrapped in another.
    template<class T>
        requires(!std::is_same_v<T, Value> && (std::is_array_v<T> || std::is_copy_constructible_v<T>))
    Value(const T& value)
    {
        // The order of the tests decides the kind. Text comes before pointers, so a `const char*`
        // is stored as Text and not looked up as an object; it must not be null.
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            _kind = std::is_same_v<T, bool> ? Kind::Bool : Kind::Integer;
            _integer = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            _kind = Kind::Real;
            _real = value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            _kind = Kind::Text;
            _text = std::string_view(value);
        } else if constexpr (IsA<T, Ptr> || IsA<T, Ref>) {
            Hold(value.Owner());
        } else if constexpr (std::is_pointer_v<T>) {
            Hold(ObjectOf(value));
        } else {
            // The box gets its own copy, so later changes to the original do not show in it.
            Hold(New<T>(value).Owner());
        }
    }

    Kind GetKind() const { return _kind; }
    explicit operator bool() const { return _kind != Kind::None; }

    /// The object, record or boxed value; null for the other kinds.
    Object* Held() const { return _object.Get(); }

    /// Whether `As<T>` gives the value as it is, with no conversion between numbers, truth values and text.
    template<class T>
    bool Is() const
    {
        if constexpr (std::is_same_v<T, Value>)
            return true;
        else if constexpr (std::is_same_v<T, bool>)
            return _kind == Kind::Bool;
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return _kind == Kind::Integer;
        else if constexpr (std::is_floating_point_v<T>)
            return _kind == Kind::Real;
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
            return _kind == Kind::Text;
        else if constexpr (IsA<T, Ptr> || IsA<T, Ref>)
            return Unbox<typename T::Element>(Held()) != nullptr;
        else
            return Unbox<T>(Held()) != nullptr;
    }

    /// None gives the empty T. Numbers, truth values and text convert among each other; any other mismatch throws.
    template<class T>
    T As() const
    {
        // Integers narrow by a plain cast: 300 read as `std::uint8_t` gives 44. A
        // `std::string_view` is not converted but points into this value, so it is empty for a
        // number and must not outlive the value. A `Ptr` is built with the holder as well, since
        // its content may lie inside a box.
        if constexpr (std::is_same_v<T, Value>)
            return *this;
        else if constexpr (std::is_same_v<T, bool>)
            return ToBool();
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<T>(ToInteger());
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(ToReal());
        else if constexpr (std::is_same_v<T, std::string>)
            return ToText();
        else if constexpr (std::is_same_v<T, std::string_view>)
            return _text;
        else if constexpr (IsA<T, Ptr>)
            return *this ? T(&Content<typename T::Element>(), Held()) : T();
        else if constexpr (IsA<T, Ref>)
            return *this ? T(&Content<typename T::Element>()) : T();
        else if constexpr (std::is_default_constructible_v<T>)
            return *this ? Content<T>() : T();
        else
            return Content<T>();
    }

private:
    template<class T>
    T& Content() const
    {
        // None arrives here only for types without a default constructor, and then throws like any
        // mismatch.
        T* content = Unbox<T>(Held());
        if (!content)
            FailConverting(SignatureOf<T>());
        return *content;
    }

    void Hold(Object* object);
    bool ToBool() const;
    std::int64_t ToInteger() const;
    double ToReal() const;
    std::string ToText() const;
    [[noreturn]] void FailConverting(const char* signature) const;

    Kind _kind = Kind::None;
    // Also carries truth values and enums. Fields that the kind does not use keep their defaults,
    // and the conversions of None read those.
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    Ptr<Object> _object;
};

}  // namespace base
