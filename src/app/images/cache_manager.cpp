#include "app/images/cache_manager.h"

#include "base/not_built.h"

void CacheManager::OnCreated()
{
    NOT_BUILT();
}
