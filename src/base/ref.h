#pragma once

#include "base/ptr.h"

namespace base {

/// The part of a `Ref` that does not depend on its type.
class WeakHandle {
public:
    WeakHandle() = default;
    explicit WeakHandle(const Object* object)
        : _life(object ? object->Life() : nullptr)
        , _serial(object ? _life->Serial : 0)
    {
    }

    /// The object while it is alive, otherwise null.
    Object* Owner() const { return _life && _life->Serial == _serial ? _life->Owner : nullptr; }

    /// Tells objects apart even after they are gone; 0 for a reference that was never set.
    std::uint64_t Serial() const { return _serial; }

private:
    const LifeCell* _life = nullptr;
    std::uint64_t _serial = 0;
};

/// A weak, checked reference to a scene object, a component or any other `Object`, also through an interface.
/// It is false, and equals nullptr, once the object is destroyed; using it then throws. T may be incomplete.
template<class T>
class Ref : public WeakHandle {
public:
    using Element = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template<class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object)
        : WeakHandle(ObjectOf(object))
        , _value(object)
    {
        if (object && !Serial())
            ThrowNotAnObject(__PRETTY_FUNCTION__);
    }

    /// Points at `value`, which lives as long as `owner`.
    Ref(T* value, const Object* owner)
        : WeakHandle(value ? owner : nullptr)
        , _value(value)
    {
    }

    template<class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other)
        : WeakHandle(other)
        , _value(other.Get())
    {
    }

    template<class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ptr<U>& record)
        : WeakHandle(record.Owner())
        , _value(record.Get())
    {
    }

    T* operator->() const
    {
        if (!Owner())
            ThrowEmpty(__PRETTY_FUNCTION__);
        return _value;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Owner() != nullptr; }

    /// Null when empty or destroyed. Do not store it.
    T* Get() const { return Owner() ? _value : nullptr; }

    /// Holds the object's memory, for a call during which it may be destroyed.
    Ptr<T> Lock() const { return {Get(), Owner()}; }

    /// The same object as a U, or empty when it is not one; a U that T converts to is reached through T, as
    /// `Ptr::As` does.
    template<class U>
    Ref<U> As() const
    {
        if constexpr (std::is_convertible_v<T*, U*>)
            return {static_cast<U*>(Get()), Owner()};
        else
            return Cast<U>(Owner());
    }

    template<class U>
    bool Is() const
    {
        if constexpr (std::is_convertible_v<T*, const U*>)
            return Owner() != nullptr;
        else
            return Cast<U>(Owner()) != nullptr;
    }

    bool operator==(std::nullptr_t) const { return !Owner(); }

    template<class U>
    bool operator==(const Ref<U>& other) const
    {
        return Serial() == other.Serial();
    }

    template<class U>
    bool operator==(U* other) const
    {
        return other ? Serial() == WeakHandle(ObjectOf(other)).Serial() : !Owner();
    }

private:
    T* _value = nullptr;
};

}  // namespace base

template<class T>
struct std::hash<base::Ref<T>> {
    size_t operator()(const base::Ref<T>& ref) const { return ref.Serial(); }
};

using base::Ref;
