#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace base {

class Object;
class TypeInfo;

/// What a weak reference watches. Cells are reused but never freed, so a stale reference can always look.
struct LifeCell {
    Object* Owner = nullptr;  ///< Null once the owner is destroyed.
    std::uint64_t Serial = 0;
};

/// The base of whatever hands out `this`: to a `Ptr`, a `Ref`, an `Event` or `Keep`.
/// One made by `New` lives while a `Ptr` holds it. One on the stack or in a member must outlive its `Ptr`s.
class Object {
public:
    Object() = default;
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    /// False once destroyed, although a `Ptr` or `Keep` may still hold the memory.
    bool IsAlive() const { return _alive; }

    /// Whether its class is T itself, and not one derived from T.
    template<class T>
    bool IsExactly() const
    {
        return typeid(*this) == typeid(T);
    }

    /// The description of the object's class, else of its nearest registered base, else null.
    const TypeInfo* FindType() const;

    void Retain() const noexcept { __atomic_add_fetch(&_holders, 1, __ATOMIC_RELAXED); }
    void Release() const noexcept;
    bool IsShared() const { return __atomic_load_n(&_holders, __ATOMIC_RELAXED) > 1; }
    const LifeCell* Life() const { return _life ? _life : MakeLife(); }

protected:
    /// Empties every `Ref` to this object and silences its listeners.
    void MarkDestroyed();

private:
    const LifeCell* MakeLife() const;

    mutable LifeCell* _life = nullptr;
    mutable const TypeInfo* _type = nullptr;
    mutable int _holders = 1;  // The maker's hold, which only `New` passes on.
    bool _alive = true;
};

/// The object behind a pointer to a class or to one of its interfaces.
template<class T>
Object* ObjectOf(T* pointer)
{
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    } else {
        static_assert(std::is_polymorphic_v<T>, "Derive from base::Object to hand out `this`.");
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
    }
}

[[noreturn]] void ThrowEmpty(const char* signature);
[[noreturn]] void ThrowNotAnObject(const char* signature);

}  // namespace base
