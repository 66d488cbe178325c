#include "progression/tutorial/ftue_manager.h"

#include "base/not_built.h"

namespace QEL::FTE {

bool FtueManager::InTutorial() const
{
    NOT_BUILT();
    return false;
}

void FtueManager::Destroy()
{
    NOT_BUILT();
}

}  // namespace QEL::FTE
