#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A component that is reached through `Instance()`: `class BattleManager : public Singleton<BattleManager>`, or
/// `Singleton<TopBar, WindowController>` for another base class. The instance is set just before `OnCreated`, and is
/// empty again once that component is destroyed.
template<class T, class Base = Component>
class Singleton : public Base {
public:
    using Base::Base;

    static Ref<T> Instance() { return _instance; }

protected:
    static void SetInstance(Ref<T> instance) { _instance = instance; }

    /// A second component takes over, unless this is overridden; it can then tell by `Instance() != this`.
    virtual bool KeepsFirstInstance() const { return false; }

private:
    void ClaimInstance() override
    {
        if (!_instance || _instance->IsDoomed() || !KeepsFirstInstance())
            _instance = static_cast<T*>(this);
    }

    static inline Ref<T> _instance;
};

}  // namespace engine

using engine::Singleton;
