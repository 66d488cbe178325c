#include "platform/services/browser.h"

#include "base/not_built.h"

namespace platform {

void OpenInBrowser(const std::string&)
{
    NOT_BUILT();
}

}  // namespace platform
