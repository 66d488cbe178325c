#include "platform/services/attribution.h"

#include "base/not_built.h"

namespace platform::Attribution {

std::optional<Record> Read()
{
    NOT_BUILT();
    return std::nullopt;
}

}  // namespace platform::Attribution
