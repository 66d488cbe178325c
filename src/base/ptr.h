#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "base/cast.h"
#include "base/object.h"

namespace base {

/// A shared, checked pointer to a record: using an empty one throws. T may be incomplete, an interface or any
/// plain type. Make one with `New<T>(...)`, or from `this` where T derives from `Object`.
template<class T>
class Ptr {
public:
    using Element = T;

    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(const Ptr& other)
        : Ptr(other._value, other._owner)
    {
    }
    Ptr(Ptr&& other) noexcept
        : _value(other._value)
        , _owner(other._owner)
    {
        other.Forget();
    }

    template<class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(U* object)
        : Ptr(object, ObjectOf(object))
    {
        if (object && !_owner)
            ThrowNotAnObject(__PRETTY_FUNCTION__);
    }

    template<class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(const Ptr<U>& other)
        : Ptr(other.Get(), other.Owner())
    {
    }

    /// Points at `value`, which lives as long as `owner`.
    Ptr(T* value, Object* owner)
        : _value(value)
        , _owner(value ? owner : nullptr)
    {
        if (_owner)
            _owner->Retain();
    }

    ~Ptr()
    {
        if (_owner)
            _owner->Release();
    }

    Ptr& operator=(Ptr other) noexcept
    {
        T* value = _value;
        Object* owner = _owner;
        _value = other._value;
        _owner = other._owner;
        other._value = value;
        other._owner = owner;
        return *this;
    }

    T* operator->() const
    {
        if (!_value)
            ThrowEmpty(__PRETTY_FUNCTION__);
        return _value;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _value != nullptr; }

    /// Unchecked, and null when empty. Do not store it.
    T* Get() const { return _value; }
    Object* Owner() const { return _owner; }

    /// The same record as a U, or empty when it is not one. A U that T converts to is reached as the compiler
    /// converts, through T: a cast from the object's `Object` could find it ambiguous or out of reach (a class with a
    /// second U beside T, or one that holds T as a private base).
    template<class U>
    Ptr<U> As() const
    {
        if constexpr (std::is_convertible_v<T*, U*>)
            return {static_cast<U*>(_value), _owner};
        else if constexpr (std::is_convertible_v<T*, Object*>)
            return {Cast<U>(static_cast<Object*>(_value)), _owner};
        else
            return {dynamic_cast<U*>(_value), _owner};
    }

    template<class U>
    bool Is() const
    {
        if constexpr (std::is_convertible_v<T*, const U*>)
            return _value != nullptr;
        else if constexpr (std::is_convertible_v<T*, const Object*>)
            return Cast<U>(static_cast<const Object*>(_value)) != nullptr;
        else
            return dynamic_cast<const U*>(_value) != nullptr;
    }

    bool operator==(std::nullptr_t) const { return !_value; }

    template<class U>
    bool operator==(const Ptr<U>& other) const
    {
        return _owner == other.Owner();
    }

    template<class U>
    bool operator==(U* other) const
    {
        return _owner == ObjectOf(other);
    }

private:
    template<class U, class... Args>
    friend Ptr<U> New(Args&&... args);

    void Forget()
    {
        _value = nullptr;
        _owner = nullptr;
    }

    T* _value = nullptr;
    Object* _owner = nullptr;
};

/// Gives a plain value the holder count that `Ptr` needs.
template<class T>
struct Box final : Object {
    template<class... Args>
    explicit Box(std::in_place_t, Args&&... args)
        : Content(std::forward<Args>(args)...)
    {
    }

    T Content;
};

/// Makes a shared T from a constructor's arguments. `New<T>(*other)` makes a shallow copy.
template<class T, class... Args>
Ptr<T> New(Args&&... args)
{
    Ptr<T> made;
    if constexpr (std::is_base_of_v<Object, T>) {
        made._value = new T(std::forward<Args>(args)...);
        made._owner = made._value;
    } else {
        auto* box = new Box<T>(std::in_place, std::forward<Args>(args)...);
        made._value = &box->Content;
        made._owner = box;
    }
    return made;
}

}  // namespace base

template<class T>
struct std::hash<base::Ptr<T>> {
    size_t operator()(const base::Ptr<T>& ptr) const { return std::hash<const void*>()(ptr.Owner()); }
};

using base::New;
using base::Ptr;
