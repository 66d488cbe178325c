#include "app/boot/download_obb_example.h"

#include "base/not_built.h"

Routine DownloadObbExample::ValidateDLC(bool, std::function<void(bool)> cb)
{
    NOT_BUILT();
    cb(false);
    co_return;
}

void DownloadObbExample::KickOffDownload()
{
    NOT_BUILT();
}

void DownloadObbExample::LaunchMain()
{
    NOT_BUILT();
}
