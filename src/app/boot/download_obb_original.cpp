/*
 * Looks for the expansion file once `BeginOBBMount` is called, requests it if it is missing, and
 * polls until it is there before it sends "PlaySplash". `expPath` must be set before
 * `WaitForMainFile` starts, which uses it without a check.
 */
#include "app/boot/download_obb_original.h"

#include "app/boot/boot_script.h"
#include "base/log.h"
#include "platform/device/screen.h"
#include "platform/services/activity.h"
#include "platform/services/expansion_files.h"

namespace {

namespace ExpansionFiles = platform::ExpansionFiles;

constexpr float PollSeconds = 0.5f;

}  // namespace

void DownloadObbOriginal::OnStarted()
{
    platform::Screen::SetSleepTimeout(platform::Screen::NeverSleep);
    if (const auto boot = BootScript::Find())
        boot->OpenBootDownloaderOBB();
}

void DownloadObbOriginal::BeginOBBMount()
{
    RunDummyActivity();
    expPath = ExpansionFiles::Folder();
    // Without a folder the start ends here, and no splash follows.
    if (!expPath)
        return base::LogError("External storage is not available!");
    if (!ExpansionFiles::FindMainFile(*expPath))
        ExpansionFiles::Fetch();
    StartRoutine(WaitForMainFile());
}

Routine DownloadObbOriginal::WaitForMainFile()
{
    // Waits before it looks, so a file that is already there costs half a second too. The number
    // of tries has no limit.
    do {
        co_await Seconds(PollSeconds);
    } while (!ExpansionFiles::FindMainFile(*expPath));
    RunDummyActivity();
    SendMessage("PlaySplash");
}

void DownloadObbOriginal::RunDummyActivity()
{
    platform::Activity::Launch("com.darvom.zanthinternal.DummyActivity");
}
