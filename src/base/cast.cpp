#include "base/cast.h"

namespace base {

detail::CastSlot* detail::MakeCastSlots()
{
    // Plain, so that it can still be read once the thread's other locals are gone: a cast made then is not kept.
    thread_local bool ended = false;
    if (ended)
        return nullptr;
    struct Owner {
        ~Owner()
        {
            delete[] castSlots;
            castSlots = nullptr;
            ended = true;
        }
    };
    thread_local Owner owner;
    castSlots = new CastSlot[2 << CastSetBits]{};
    return castSlots;
}

}  // namespace base
