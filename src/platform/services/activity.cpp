#include "platform/services/activity.h"

#include "base/not_built.h"

namespace platform::Activity {

void Call(std::string_view)
{
    NOT_BUILT();
}

}  // namespace platform::Activity
