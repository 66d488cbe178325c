#include "app/images/download_manager.h"

#include "base/not_built.h"

void DownloadManager::OnCreated()
{
    NOT_BUILT();
}
