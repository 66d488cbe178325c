#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "base/object.h"

namespace base {
namespace detail {

/// One remembered cast: an object whose virtual table is `Table`, seen as a `Target`, lies `Offset` bytes further on,
/// or is none when `Offset` is `NoCast`.
struct CastSlot {
    const void* Table = nullptr;
    const void* Target = nullptr;
    std::ptrdiff_t Offset = 0;
};

inline constexpr std::ptrdiff_t NoCast = PTRDIFF_MIN;
/// Two ways a set: a pair of hot casts that share a set do not push each other out.
inline constexpr int CastSetBits = 11;

/// This thread's slots, `2 << CastSetBits` of them, or null before its first cast.
inline thread_local CastSlot* castSlots = nullptr;

/// Makes this thread's slots, or returns null once the thread is ending and has freed them.
CastSlot* MakeCastSlots();

/// The slot that holds the cast, moved to the front of its set; otherwise the front slot, emptied for it.
inline CastSlot* FindCastSlot(const void* table, const void* target)
{
    CastSlot* slots = castSlots ? castSlots : MakeCastSlots();
    if (!slots)
        return nullptr;
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
    const std::uint64_t key
        = reinterpret_cast<std::uintptr_t>(table) ^ reinterpret_cast<std::uintptr_t>(target) * Spread;
    CastSlot* set = slots + 2 * ((key * Spread) >> (64 - CastSetBits));
    if (set[0].Table == table && set[0].Target == target)
        return set;
    const CastSlot second = set[1];
    set[1] = set[0];
    set[0] = second.Table == table && second.Target == target ? second : CastSlot{table, nullptr, 0};
    return set;
}

}  // namespace detail

/// `dynamic_cast<const T*>(object)`, with the same answer, remembered for each class of object and each T.
///
/// Each cast that fails on a class must compare the names of T and of every class along the way, letter by letter,
/// since the C++ library cannot trust two copies of one class's type_info to share an address; the walks of every
/// frame cast each component of each object several times. Here the answer is kept, on each thread, under the
/// object's virtual table, which the compiler gives every class and every place of `Object` in a class (also while a
/// base is being built or destroyed, when a cast sees only that base), and whose address is at the start of `Object`.
///
/// A kept answer outlives its class: were a library unloaded, with the classes that it defines, and another class's
/// virtual table then loaded at the same address, that class would be given the unloaded one's answers. The game
/// unloads no code while it runs; whatever comes to do so must not cast through here.
template<class T>
const T* Cast(const Object* object)
{
    using Target = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Target, Object>) {
        return object;
    } else if constexpr (std::is_final_v<Target>) {
        // The compiler makes this a comparison of the virtual table's address, which no kept answer beats.
        return dynamic_cast<const Target*>(object);
    } else {
        if (!object)
            return nullptr;
        const void* table = *reinterpret_cast<const void* const*>(object);
        const void* target = &typeid(Target);
        detail::CastSlot* slot = detail::FindCastSlot(table, target);
        if (!slot)
            return dynamic_cast<const Target*>(object);
        if (slot->Target != target) {
            const Target* found = dynamic_cast<const Target*>(object);
            *slot = {table, target,
                found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(object) : detail::NoCast};
        }
        if (slot->Offset == detail::NoCast)
            return nullptr;
        return reinterpret_cast<const Target*>(reinterpret_cast<const char*>(object) + slot->Offset);
    }
}

template<class T>
T* Cast(Object* object)
{
    return const_cast<T*>(Cast<T>(static_cast<const Object*>(object)));
}

}  // namespace base
