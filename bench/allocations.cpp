/*
 * Replaces the program's global `new` and `delete` with malloc and free, counting each thread's
 * calls to `new`.
 */
#include "bench/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t AllocationsSoFar()
{
    return allocations;
}

void* operator new(size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory.
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
