#include "app/modes/main_mode.h"

#include "base/not_built.h"
#include "base/type.h"

REGISTER_TYPE(MainMode);

Routine MainMode::OnLoad()
{
    NOT_BUILT();
    co_return;
}

Routine MainMode::OnUnload()
{
    NOT_BUILT();
    co_return;
}

void MainMode::OnReady()
{
    NOT_BUILT();
}
