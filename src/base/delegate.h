#pragma once

#include <cstring>

#include "base/ref.h"

namespace base {

/// The part of a `Delegate` that does not depend on its arguments.
class DelegateCore {
public:
    /// False when never set, and once the owner is gone.
    explicit operator bool() const { return _thunk && (!_owner.Serial() || _owner.Owner()); }

    /// Methods are equal by owner and method, lambdas only to copies of the same delegate.
    bool operator==(const DelegateCore& other) const;
    bool operator==(std::nullptr_t) const { return !*this; }

    const WeakHandle& Owner() const { return _owner; }

protected:
    WeakHandle _owner;
    Ptr<Object> _closure;
    void* _target = nullptr;
    void (*_thunk)() = nullptr;
    char _function[2 * sizeof(void*)] = {};
};

/// A comparable callback: `{this, &Hud::OnTurn}`, `{this, lambda}`, a free function or a lambda without an owner.
/// Calling it does nothing when it is empty or its owner is gone. The function may also take no arguments at all.
template<class... Args>
class Delegate : public DelegateCore {
    template<class F, class... Bound>
    static constexpr bool Accepts = std::is_invocable_v<F&, Bound..., Args&...> || std::is_invocable_v<F&, Bound...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template<class T, class M, class C>
        requires Accepts<M C::*, C*>
    Delegate(T* owner, M C::* method)
    {
        SetOwner(owner);
        _target = const_cast<C*>(static_cast<const C*>(owner));
        std::memcpy(_function, &method, sizeof method);
        SetThunk([](const Delegate& self, Args&... args) {
            M C::* stored;
            std::memcpy(&stored, self._function, sizeof stored);
            if constexpr (std::is_invocable_v<M C::*, C*, Args&...>)
                (static_cast<C*>(self._target)->*stored)(args...);
            else
                (static_cast<C*>(self._target)->*stored)();
        });
    }

    template<class T, class F>
        requires(!std::is_member_pointer_v<F> && Accepts<F>)
    Delegate(T* owner, F function)
        : Delegate(std::move(function))
    {
        SetOwner(owner);
    }

    template<class T, class F>
    Delegate(const Ref<T>& owner, F function)
        : Delegate(&*owner, std::move(function))
    {
    }

    template<class T, class F>
    Delegate(const Ptr<T>& owner, F function)
        : Delegate(&*owner, std::move(function))
    {
    }

    template<class F>
        requires(!std::is_same_v<F, Delegate> && Accepts<F>)
    Delegate(F function)
    {
        if constexpr (std::is_constructible_v<bool, F> && !std::is_empty_v<F>) {
            if (!function)
                return;
        }
        if constexpr (std::is_pointer_v<F>)
            std::memcpy(_function, &function, sizeof function);
        const Ptr<F> closure = New<F>(std::move(function));
        _closure = closure.Owner();
        _target = closure.Get();
        SetThunk([](const Delegate& self, Args&... args) {
            if constexpr (std::is_invocable_v<F&, Args&...>)
                (*static_cast<F*>(self._target))(args...);
            else
                (*static_cast<F*>(self._target))();
        });
    }

    void operator()(Args... args) const { Call(*this, args...); }

private:
    template<class...>
    friend class Event;

    using Thunk = void (*)(const Delegate&, Args&...);

    explicit Delegate(const DelegateCore& core, std::in_place_t)
        : DelegateCore(core)
    {
    }

    // Works on a copy and holds the owner, because the call may replace the delegate or destroy the owner.
    static void Call(const DelegateCore& core, Args&... args)
    {
        if (!core)
            return;
        const Delegate self(core, std::in_place);
        const Ptr<Object> hold = self._owner.Owner();
        reinterpret_cast<Thunk>(self._thunk)(self, args...);
    }

    template<class T>
    void SetOwner(T* owner)
    {
        _owner = Ref<T>(owner);
        if (!owner)
            ThrowEmpty(__PRETTY_FUNCTION__);
    }

    void SetThunk(Thunk thunk) { _thunk = reinterpret_cast<void (*)()>(thunk); }
};

}  // namespace base

using base::Delegate;
