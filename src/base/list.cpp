/*
 * Turns a rejected list index into an exception that names index and size.
 */
#include "base/list.h"

#include <fmt/format.h>

#include <stdexcept>

namespace base {

void ThrowOutOfRange(std::int64_t index, size_t count)
{
    throw std::out_of_range(fmt::format("Index {} is outside a list of {}", index, count));
}

}  // namespace base
