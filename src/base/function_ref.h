#pragma once

#include <type_traits>

namespace base {

template<class Signature>
class FunctionRef;

/// A borrowed callable for parameters that are only called before the function returns. Never store one.
template<class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template<class F>
        requires(!std::is_same_v<F, FunctionRef> && std::is_invocable_r_v<R, const F&, Args...>)
    FunctionRef(const F& function)
        : _function(&function)
        , _call([](const void* stored, Args... args) -> R { return (*static_cast<const F*>(stored))(args...); })
    {
    }

    R operator()(Args... args) const { return _call(_function, args...); }

private:
    const void* _function;
    R (*_call)(const void*, Args...);
};

}  // namespace base
