/*
 * Builds the `TypeInfo` of a C++ type at compile time: `KindOf` classifies the type, and
 * `MakeTypeInfo` fills in the operations for that kind. The operations are captureless lambdas
 * that cast a bare address back to T, so a caller must pass the address of exactly that type.
 * Member function pointers are kept as raw bytes and cast back to their own signature before a
 * call. Tables refer to each other through functions such as `Element`, not through data, so types
 * may refer to each other in circles.
 */
#pragma once

#include <bit>
#include <optional>

#include "base/describe.h"
#include "base/event.h"
#include "base/json.h"
#include "base/type_info.h"

namespace base {

/// Gives a type that we do not own `static T FromJson(const Json&)` and `static Json ToJson(const T&)`.
/// A type of ours declares `static T FromJson(const Json&)` and `Json ToJson() const` itself.
template<class T>
struct Converter;

template<class T>
const TypeInfo& TypeOf();

/// Lets descriptions add the listeners that content names.
struct EventAccess {
    // The listener holds `owner` and `method` by reference and `argument` by copy. The
    // `MethodInfo` must therefore stay in place as long as the listener can run; those from
    // `TypeInfo::FindMethod` do, because finished records are kept.
    template<class... Args>
    static void Listen(Event<Args...>& event, Object& owner, const MethodInfo& method, const Value& argument)
    {
        const auto call = [&owner, &method, argument](const Args&... args) {
            // An argument given with the listener takes the place of the event's own. Those are
            // passed on only if every one converts to a `Value`; otherwise the method is called
            // without any.
            if (argument) {
                method.Call(owner, argument);
            } else if constexpr (sizeof...(Args) > 0 && (std::is_constructible_v<Value, const Args&> && ...)) {
                const Value values[] = {args...};
                method.Invoke(method, owner, values);
            } else {
                method.Call(owner);
            }
        };
        event.AddNamed(Delegate<Args...>(&owner, call), method, argument);
    }
};

namespace detail {

// Only `FromJson` is tested, but a converter needs `ToJson` as well, since `AddCustomOperations`
// uses both.
template<class T>
concept HasConverter = requires(const Json& json) { Converter<T>::FromJson(json); };
template<class T>
concept ReadsItself = requires(const Json& json) {
    { T::FromJson(json) } -> std::same_as<T>;
};
// Such a class creates its own objects when read. That does not make it `Custom`; it gives a `Ptr`
// to it a `ReadJson`.
template<class T>
concept MakesItself = requires(const Json& json) {
    { T::FromJson(json) } -> std::same_as<Ptr<T>>;
};
// The size test rules out padding, so that a component can be reached by its index from the
// vector's address.
template<class T>
concept FloatVector = std::is_same_v<typename T::value_type, float> && sizeof(T) == T::length() * sizeof(float);

// Needs no body, as it is used only in unevaluated code. It deduces whose `Describe` a class has,
// because `&T::Describe` also finds an inherited one.
template<class B>
B* DescribedBy(void (*)(Type<B>&));
template<class T>
concept Described = requires { DescribedBy(&T::Describe); };

// The order of the tests decides. `bool` is integral too and must come before `Integer`; a class
// with both `FromJson` and `Describe` becomes `Custom`. What ends as `Opaque` is refused as a
// field by `Type::OffsetOf`.
template<class T>
consteval TypeKind KindOf()
{
    // clang-format off
    if constexpr (std::is_same_v<T, bool>) return TypeKind::Bool;
    else if constexpr (std::is_integral_v<T>) return TypeKind::Integer;
    else if constexpr (std::is_same_v<T, float>) return TypeKind::Float;
    else if constexpr (std::is_same_v<T, double>) return TypeKind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return TypeKind::Text;
    else if constexpr (std::is_enum_v<T>) return TypeKind::Enum;
    else if constexpr (IsA<T, Ptr>) return TypeKind::Ptr;
    else if constexpr (IsA<T, Ref>) return TypeKind::Ref;
    else if constexpr (IsA<T, std::optional>) return TypeKind::Optional;
    else if constexpr (IsA<T, List> || IsA<T, std::vector>) return TypeKind::List;
    else if constexpr (IsA<T, OrderedMap>) return TypeKind::Map;
    else if constexpr (IsA<T, Event>) return TypeKind::Event;
    else if constexpr (std::is_same_v<T, Json> || HasConverter<T> || ReadsItself<T>) return TypeKind::Custom;
    else if constexpr (Described<T>) return TypeKind::Record;
    else if constexpr (FloatVector<T>) return TypeKind::Floats;
    else return TypeKind::Opaque;
    // clang-format on
}

// Relies on the Itanium C++ ABI, where a pointer to a data member is a plain offset and null is
// -1. Zero is thus a real member, and for a base that lies at 16 the cast turns it into 16.
template<class Derived, class B>
std::ptrdiff_t BaseOffset()
{
    // Casting a member pointer moves it by the base's offset, and refuses a virtual base.
    return std::bit_cast<std::ptrdiff_t>(static_cast<char Derived::*>(std::bit_cast<char B::*>(std::ptrdiff_t(0))));
}

template<class T>
T& Self(const void* address)
{
    return *static_cast<T*>(const_cast<void*>(address));
}

// The getter runs for a write as well, so that a visitor can change one part of the value and the
// setter receives the rest unchanged. If `visit` throws, the setter is skipped. A void `Setter`
// marks a read-only property.
template<class T, class M, class Getter, class Setter>
void VisitProperty(const FieldInfo& field, void* owner, FieldInfo::Access access, FunctionRef<void(void*)> visit)
{
    M value = (Self<T>(owner).*std::bit_cast<Getter>(field.Getter))();
    visit(&value);
    if constexpr (!std::is_void_v<Setter>) {
        if (access == FieldInfo::Access::Write)
            (Self<T>(owner).*std::bit_cast<Setter>(field.Setter))(std::move(value));
    }
}

const Value& ArgumentAt(std::span<const Value> arguments, size_t index);

// M is the exact type of the member pointer, const or not, so one function serves both forms of
// `Type::Method`. The lambdas capture nothing, which lets them become plain function pointers; the
// method itself travels in `MethodInfo`.
template<class C, class R, class... Args, class M>
MethodInfo MakeMethod(std::string_view name, M method)
{
    return [&]<size_t... I>(std::index_sequence<I...>) {
        const auto invoke = [](const MethodInfo& info, Object& object, [[maybe_unused]] std::span<const Value> values) {
            const auto call = [&]() -> R {
                // The cast to a reference throws `std::bad_cast` if the object is no C. Parameters
                // are converted to their decayed types, so a `const std::string&` binds to a
                // temporary that lives until the call returns.
                return (dynamic_cast<C&>(object).*std::bit_cast<M>(info.Method))(
                    ArgumentAt(values, I).template As<std::decay_t<Args>>()...);
            };
            if constexpr (std::is_constructible_v<Value, R>) {
                return Value(call());
            } else {
                static_assert(std::is_void_v<R>, "Describe a method that starts the routine, not the routine.");
                call();
                return Value();
            }
        };
        // Stricter than `invoke`: a missing argument is refused here, while surplus ones are
        // ignored. A method without parameters accepts anything.
        const auto accepts = []([[maybe_unused]] std::span<const Value> values) {
            return ((I < values.size() && values[I].template Is<std::decay_t<Args>>()) && ...);
        };
        return MethodInfo{name, sizeof...(Args), invoke, accepts, std::bit_cast<MethodPointer>(method)};
    }(std::index_sequence_for<Args...>());
}

/// All that a `Ref` needs to know of its target, which so costs nothing to compile.
template<class T>
const TypeInfo& NameOnly()
{
    // This is another object than the one from `TypeOf<T>()`, so compare the two by `Id`, not by
    // address. Its kind stays `Opaque`, and no operation is set.
    static constinit TypeInfo type{.Signature = SignatureOf<T>(), .Id = &typeid(T)};
    return type;
}

template<class T>
consteval void AddRecordOperations(TypeInfo& type)
{
    type.Describe = [](RecordInfo& record) {
        using Describer = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
        // A class that only inherits `Describe` cannot pass its own `Type<T>` to it. It takes over
        // the base's finished description instead, moved by the base's offset.
        if constexpr (std::is_same_v<Describer, T>) {
            Type<T> description(record);
            T::Describe(description);
        } else {
            record.AddBase(TypeOf<Describer>(), BaseOffset<T, Describer>());
        }
    };
}

template<class T>
consteval void AddCustomOperations(TypeInfo& type)
{
    if constexpr (std::is_same_v<T, Json>) {
        type.ReadJson = [](const Json& json, void* self) { Self<T>(self) = json; };
        type.WriteJson = [](const void* self) { return Self<T>(self); };
    } else if constexpr (HasConverter<T>) {
        type.ReadJson = [](const Json& json, void* self) { Self<T>(self) = Converter<T>::FromJson(json); };
        type.WriteJson = [](const void* self) -> Json { return Converter<T>::ToJson(Self<T>(self)); };
    } else {
        type.ReadJson = [](const Json& json, void* self) { Self<T>(self) = T::FromJson(json); };
        // `WriteJson` stays null for a type that can only be read.
        if constexpr (requires(const T& value) { value.ToJson(); })
            type.WriteJson = [](const void* self) -> Json { return Self<T>(self).ToJson(); };
    }
}

template<class T>
consteval void AddPointerOperations(TypeInfo& type)
{
    using E = std::remove_const_t<typename T::Element>;
    type.Target = [](const void* self) { return Self<T>(self).Owner(); };
    if constexpr (IsA<T, Ref>) {
        type.Element = &NameOnly<E>;
        // Null unbinds the reference and counts as success. An object of another class also leaves
        // it null, but gives false.
        type.PointAt = [](void* self, Object* object) {
            E* target = dynamic_cast<E*>(object);
            Self<T>(self) = target;
            return target || !object;
        };
    } else {
        type.Element = &TypeOf<E>;
        type.At = [](const void* self, size_t) -> void* { return const_cast<E*>(Self<T>(self).Get()); };
        type.PointAt = [](void* self, Object* object) {
            E* target = Unbox<E>(object);
            // The pointer gets both the value's address and the object that holds it, which differ
            // when the value is boxed.
            Self<T>(self) = T(target, object);
            return target || !object;
        };
        if constexpr (MakesItself<E>)
            type.ReadJson = [](const Json& json, void* self) { Self<T>(self) = E::FromJson(json); };
    }
}

template<class T>
consteval void AddContainerOperations(TypeInfo& type)
{
    if constexpr (IsA<T, std::optional>) {
        type.Element = &TypeOf<typename T::value_type>;
        type.Count = [](const void* self) -> size_t { return Self<T>(self).has_value(); };
        type.Clear = [](void* self) { Self<T>(self).reset(); };
        // Must not be called on an empty optional; `TypeInfo::Load` asks `Count` first.
        type.At = [](const void* self, size_t) -> void* { return &*Self<T>(self); };
        type.Add = [](void* self, const Value*) -> void* { return &Self<T>(self).emplace(); };
    } else if constexpr (IsA<T, OrderedMap>) {
        using K = typename T::key_type;
        type.Key = &TypeOf<K>;
        type.Element = &TypeOf<typename T::mapped_type>;
        type.Count = [](const void* self) { return Self<T>(self).size(); };
        type.Clear = [](void* self) { Self<T>(self).Clear(); };
        // `key` is dereferenced here, so it must not be null as it may be for an optional or a
        // list.
        type.Add = [](void* self, const Value* key) -> void* { return &Self<T>(self)[key->As<K>()]; };
        type.ForEachEntry = [](const void* self, FunctionRef<void(const Value&, void*)> visit) {
            for (auto& [key, value] : Self<T>(self))
                visit(key, &value);
        };
    } else {
        type.Element = &TypeOf<std::remove_reference_t<decltype(std::declval<T&>()[0])>>;
        type.Count = [](const void* self) { return Self<T>(self).size(); };
        type.Clear = [](void* self) { Self<T>(self).clear(); };
        // The index is not checked and must be below `Count`.
        type.At = [](const void* self, size_t index) -> void* { return Self<T>(self).data() + index; };
        // In a vector, adding may move the elements, so an address from an earlier `Add` or `At`
        // must not be kept across this call.
        type.Add = [](void* self, const Value*) -> void* { return &Self<T>(self).emplace_back(); };
    }
}

template<class T>
consteval TypeInfo MakeTypeInfo()
{
    constexpr TypeKind Kind = KindOf<T>();
    TypeInfo type{.Kind = Kind, .Size = sizeof(T), .Signature = SignatureOf<T>(), .Id = &typeid(T)};

    if constexpr (Kind == TypeKind::Enum) {
        type.IsSigned = std::is_signed_v<std::underlying_type_t<T>>;
        // An enumeration without a description keeps a null `Names`.
        if constexpr (NamedEnum<T>)
            type.Names = []() -> const EnumTable& { return DescribeEnum(T()); };
    } else if constexpr (Kind == TypeKind::Integer) {
        type.IsSigned = std::is_signed_v<T>;
    } else if constexpr (Kind == TypeKind::Custom) {
        AddCustomOperations<T>(type);
    } else if constexpr (Kind == TypeKind::Record) {
        AddRecordOperations<T>(type);
    } else if constexpr (Kind == TypeKind::Ptr || Kind == TypeKind::Ref) {
        AddPointerOperations<T>(type);
    } else if constexpr (Kind == TypeKind::Optional || Kind == TypeKind::List || Kind == TypeKind::Map) {
        AddContainerOperations<T>(type);
    } else if constexpr (Kind == TypeKind::Event) {
        type.Listen = [](void* self, Object& owner, const MethodInfo& method, const Value& argument) {
            EventAccess::Listen(Self<T>(self), owner, method, argument);
        };
    }

    // Depends on the order of `TypeKind`: the kinds before `Floats` are plain values that
    // `TypeInfo::Load` reads directly, without a box. Check this test when adding a kind.
    if constexpr (Kind >= TypeKind::Floats && Kind != TypeKind::Ptr && Kind != TypeKind::Ref
        && Kind != TypeKind::Event) {
        type.AddressIn = [](Object* object) -> void* { return Unbox<T>(object); };
        if constexpr (std::is_default_constructible_v<T>) {
            type.Create = []() -> Ptr<Object> { return New<T>().Owner(); };
        }
        // Without `Copy`, `TypeInfo::Load` and `TypeInfo::Store` throw for a class derived from
        // `Object`, unless it is `Custom`; such objects are passed by pointer.
        if constexpr (Kind != TypeKind::Opaque
            && std::is_copy_assignable_v<T> && (Kind == TypeKind::Custom || !std::is_base_of_v<Object, T>))
            type.Copy = [](const void* from, void* to) { Self<T>(to) = Self<T>(from); };
    }
    return type;
}

}  // namespace detail

template<class T>
const TypeInfo& TypeOf()
{
    // `constinit` makes the table complete before any dynamic initialiser runs, so registering at
    // start-up may use it in any order.
    static constinit TypeInfo type = detail::MakeTypeInfo<T>();
    return type;
}

}  // namespace base
