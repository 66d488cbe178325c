#pragma once

#include "base/ref.h"

namespace base {

/// A function that holds its owner's memory for as long as it exists.
template<class F>
struct Kept {
    Ptr<Object> Owner;
    mutable F Function;

    template<class... Args>
    auto operator()(Args&&... args) const -> std::invoke_result_t<F&, Args...>
    {
        const Ptr<Object> hold = Owner;  // The call may drop this very callback.
        return Function(std::forward<Args>(args)...);
    }
};

/// A one-shot completion: it always runs, even after `owner` was destroyed, and may use `this` safely.
template<class T, class F>
Kept<F> Keep(T* owner, F function)
{
    return {Ptr<Object>(ObjectOf(owner)), std::move(function)};
}

template<class T, class C, class R, class... Args>
auto Keep(T* owner, R (C::*method)(Args...))
{
    return Keep(owner, [owner, method](Args... args) { return (owner->*method)(std::forward<Args>(args)...); });
}

/// A callback that does nothing once `owner` is gone, and does not hold it. Use it where the owner stores the callback.
template<class T, class F>
auto WhileAlive(T* owner, F function)
{
    return [weak = WeakHandle(ObjectOf(owner)), function = std::move(function)]<class... Args>(Args&&... args) mutable
        requires std::is_invocable_v<F&, Args...>
    {
        if (const Ptr<Object> hold = weak.Owner())
            function(std::forward<Args>(args)...);
    };
}

}  // namespace base

using base::Keep;
using base::WhileAlive;
