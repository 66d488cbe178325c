#pragma once

#include <bit>
#include <optional>

#include "base/enum.h"
#include "base/event.h"
#include "base/json.h"
#include "base/list.h"
#include "base/type_info.h"
#include "base/type_of.h"

/// Registers a class that content or cloning must create, but that has nothing of its own to describe.
/// Any other class registers itself through its `Describe`.
#define REGISTER_TYPE(...) static_assert(&::base::Registered<__VA_ARGS__> != nullptr)

namespace base {

template<class T>
inline const bool Registered = RegisterType(TypeOf<T>());

/// What `static void Describe(base::Type<T>& type)` fills in. One description drives JSON, templates, cloning and
/// calls by name. A header only needs "base/describe.h"; include this one where `Describe` is defined.
template<class T>
class Type {
public:
    explicit Type(RecordInfo& record)
        : _record(record)
    {
    }

    /// Takes over the description of a base class, if it has one.
    template<class B>
    Type& Base()
    {
        _record.AddBase(TypeOf<B>(), detail::BaseOffset<T, B>());
        return Self();
    }

    /// In a template, a `Ref` field binds to the descendant of its name and must end up bound.
    template<class M, class C>
    Type& Field(std::string_view name, M C::* member)
    {
        return AddField(name, TypeOf<M>(), OffsetOf<M>(member), FieldInfo::Need::Default);
    }

    /// A `Ref` that a template may leave unbound.
    template<class M, class C>
    Type& OptionalField(std::string_view name, M C::* member)
    {
        return AddField(name, TypeOf<M>(), OffsetOf<M>(member), FieldInfo::Need::Optional);
    }

    /// A field of any type that content must give.
    template<class M, class C>
    Type& RequiredField(std::string_view name, M C::* member)
    {
        return AddField(name, TypeOf<M>(), OffsetOf<M>(member), FieldInfo::Need::Required);
    }

    /// A member behind a getter and a setter. The setter also runs on templates and on clones that are not yet live.
    template<class R, class C, class A, class SetResult, class D>
    Type& Property(std::string_view name, R (C::*getter)() const, SetResult (D::*setter)(A))
    {
        using Getter = R (T::*)() const;
        using Setter = SetResult (T::*)(A);
        _record.AddField({.Name = name,
            .Type = &TypeOf<std::decay_t<R>>(),
            .Needed = FieldInfo::Need::Optional,
            .VisitProperty = &detail::VisitProperty<T, std::decay_t<R>, Getter, Setter>,
            .Getter = std::bit_cast<MethodPointer>(Getter(getter)),
            .Setter = std::bit_cast<MethodPointer>(Setter(setter))});
        return Self();
    }

    /// A computed member: written to JSON and readable by name, never read from JSON or cloned.
    template<class R, class C>
    Type& Property(std::string_view name, R (C::*getter)() const)
    {
        using Getter = R (T::*)() const;
        _record.AddField({.Name = name,
            .Type = &TypeOf<std::decay_t<R>>(),
            .Needed = FieldInfo::Need::Optional,
            .ReadOnly = true,
            .VisitProperty = &detail::VisitProperty<T, std::decay_t<R>, Getter, void>,
            .Getter = std::bit_cast<MethodPointer>(Getter(getter))});
        return Self();
    }

    /// Writes the enumeration added last as a number, although it has names.
    Type& AsNumber()
    {
        _record.Fields.back().EnumAsNumber = true;
        return Self();
    }

    /// Leaves the text or list added last out of the JSON while it is empty.
    Type& OmitEmpty()
    {
        _record.Fields.back().OmitEmpty = true;
        return Self();
    }

    template<class R, class C, class... Args>
    Type& Method(std::string_view name, R (C::*method)(Args...))
    {
        _record.AddMethod(detail::MakeMethod<C, R, Args...>(name, method));
        return Self();
    }

    template<class R, class C, class... Args>
    Type& Method(std::string_view name, R (C::*method)(Args...) const)
    {
        _record.AddMethod(detail::MakeMethod<C, R, Args...>(name, method));
        return Self();
    }

    /// Runs each time the fields were read from JSON or content, or copied into a clone. `Ref`s are not bound yet.
    Type& AfterRead(void (T::*method)())
    {
        const auto run = [](const MethodPointer& stored, void* owner) {
            (static_cast<T*>(owner)->*std::bit_cast<void (T::*)()>(stored))();
        };
        _record.AfterRead.push_back({run, std::bit_cast<MethodPointer>(method)});
        return Self();
    }

private:
    template<class M>
    static std::ptrdiff_t OffsetOf(M T::* member)
    {
        static_assert(detail::KindOf<M>() != TypeKind::Opaque, "The field's type needs Describe, or FromJson.");
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    Type& AddField(std::string_view name, const TypeInfo& type, std::ptrdiff_t offset, FieldInfo::Need need)
    {
        _record.AddField({.Name = name, .Type = &type, .Offset = offset, .Needed = need});
        return Self();
    }

    Type& Self()
    {
        static_cast<void>(&Registered<T>);  // Naming it makes the class register at start-up.
        return *this;
    }

    RecordInfo& _record;
};

}  // namespace base
