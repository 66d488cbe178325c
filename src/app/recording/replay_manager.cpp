#include "app/recording/replay_manager.h"

#include "base/not_built.h"

void ReplayManager::OnCreated()
{
    NOT_BUILT();
}
