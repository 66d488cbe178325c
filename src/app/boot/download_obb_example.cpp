/*
 * Checks the stored data files against the server's manifest and downloads those without a current
 * copy. `ValidateDLC` leaves the missing entries in `requestManifestInfo`, and `KickOffDownload`
 * starts `GetDLC`, which takes them one at a time through `DownloadFile` and `DecompressFile`.
 * Both of these report through `noconnection`, which `GetDLC` reads to go on, retry or stop. The
 * check has to come first: with the list still empty, `GetDLC` would go straight to `LaunchMain`.
 */
#include "app/boot/download_obb_example.h"

#include "app/boot/boot_script.h"
#include "app/boot/data_folder.h"
#include "app/device/platform_helper.h"
#include "base/json_binding.h"
#include "base/log.h"
#include "base/text.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "core/build_info.h"
#include "core/download.h"
#include "platform/device/screen.h"
#include "platform/services/expansion_files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/worker.h"

#include <future>

REGISTER_TYPE(DownloadObbExample);

namespace {

namespace Preferences = platform::Preferences;
namespace Settings = platform::Settings;

constexpr int FailuresBeforeGivingUp = 3;
constexpr double ConnectSeconds = 5;
constexpr double LongestSilence = 10;
constexpr size_t LargestFile = size_t{1} << 30;
constexpr auto LastVersionKey = "LastVersion";
constexpr auto LastPositionKey = "LastDownloadPosition";

/// The port of the settings is that of plain HTTP.
std::string UrlOf(std::string_view scheme, std::string_view id)
{
    const std::string port = scheme == "http" ? ":" + Settings::Get("data_files.port").AsText() : "";
    // Only spaces are escaped, so "my file.gz" becomes "my%20file.gz". Other characters go in as
    // they are, which is why `GetDLC` asks `IsSafeId` before it builds an address from an entry.
    return fmt::format("{}://{}{}/assets/android/{}/{}", scheme, Settings::GetString("data_files.host"), port,
        BuildInfo::CL, base::Replace(id, " ", "%20"));
}

// A failed request and a body that does not parse both give none, so the caller treats them alike.
std::optional<ManifestInfo> ManifestIn(const Download& answer)
{
    if (!answer.Succeeded())
        return std::nullopt;
    try {
        return base::FromJson<ManifestInfo>(base::Json::Parse(answer.Response.Body, "DLCManifest.json"));
    } catch (const base::JsonError& error) {
        base::LogWarning(error.what());
        return std::nullopt;
    }
}

void DeleteExpansionFile()
{
    // With an error code the removal does not throw, and a file that is already gone is no error.
    std::error_code ignored;
    if (const auto folder = platform::ExpansionFiles::Folder())
        std::filesystem::remove(platform::ExpansionFiles::MainFilePath(*folder), ignored);
}

void ForgetOtherBuilds()
{
    if (Preferences::GetInt(LastVersionKey) == BuildInfo::CL)
        return;
    DataFolder::DeleteTempBuffer();
    Preferences::SetInt(LastPositionKey, 0);
    // Written last: if the clean-up above throws, the old version stays and the next check repeats
    // it.
    Preferences::SetInt(LastVersionKey, BuildInfo::CL);
}

}  // namespace

void DownloadObbExample::OnStarted()
{
    platform::Screen::SetSleepTimeout(platform::Screen::NeverSleep);
    if (const auto boot = BootScript::Find())
        boot->OpenBootDownloader();
}

Routine DownloadObbExample::ValidateDLC(bool firstTime, std::function<void(bool)> cb)
{
    DeleteExpansionFile();
    const Download answer({.Url = UrlOf(Settings::GetString("data_files.manifest_scheme"), "DLCManifest.json")});
    co_await Until([&] { return answer.IsDone(); });

    const std::optional<ManifestInfo> serverManifestInfo = ManifestIn(answer);
    if (!serverManifestInfo) {
        // The first check tells the player at once. Later ones only count a failure, so the panel
        // waits until `NoConnection` reaches its limit.
        if (firstTime)
            PlatformHelper::Instance()->ShowMessagePopup("", Localize("ID_BOOT_CANNOT_CONNECT"));
        else
            NoConnection();
        co_return;
    }
    // The order matters: `HasRoomForDownload` adds up this list and subtracts the position that
    // `ForgetOtherBuilds` may just have reset.
    requestManifestInfo.assetList = DataFolder::Reconcile(*serverManifestInfo);
    ForgetOtherBuilds();
    // Room is asked about first, so the player hears of a full device even when the list is empty,
    // because the margin is still required then.
    cb(HasRoomForDownload() && requestManifestInfo.assetList.IsEmpty());
}

bool DownloadObbExample::HasRoomForDownload() const
{
    std::int64_t needed = -Preferences::GetInt(LastPositionKey);
    for (const Entry& entry : requestManifestInfo.assetList)
        needed += entry.assetSize;
    // The parameter is unsigned, so a negative sum would turn into a huge one. A position of 300
    // with files of 100 and 150 gives -50, which is passed as 0.
    return PlatformHelper::Instance()->DoWeHaveEnoughDiskSpace(std::max<std::int64_t>(needed, 0));
}

void DownloadObbExample::KickOffDownload()
{
    Preferences::SetInt(BootScript::PermissionAskedKey, 1);
    // A second routine would share `noconnection` and `numRetries` with the first and upset its
    // count.
    if (!_download.IsRunning())
        _download = StartRoutine(GetDLC());
}

Routine DownloadObbExample::GetDLC()
{
    const Ref<BootScript> boot = BootScript::Find();
    // Held for the whole routine, so `entry` stays valid if another check assigns the member
    // during a wait.
    const List<Entry> entries = requestManifestInfo.assetList;
    DataFolder::DeleteTempBuffer();
    for (int done = 0; done < entries.Count(); ++done) {
        boot->UpdateOverallDownloadStatus(done, entries.Count());
        const Entry& entry = entries[done];
        // The id is checked first, since `MakeRoomFor` already deletes by it. With the version
        // record gone before the transfer, a download that is cut short does not pass for a
        // current file.
        if (!DataFolder::IsSafeId(entry.assetName) || !DataFolder::MakeRoomFor(entry)) {
            // Written as JSON, the name has its control characters escaped and stays on one log
            // line.
            base::LogWarning("The data file {} cannot be stored", base::Json(entry.assetName).Write());
            co_return boot->ShowNoConnection();
        }
        // Repeats the same entry until it is stored or `NoConnection` gives up, which ends the
        // whole routine without `LaunchMain`.
        do {
            co_await DownloadFile(entry);
            if (noconnection && NoConnection())
                co_return;
        } while (noconnection);
        // Each file starts with a fresh count, so two failures here do not weigh on the next one.
        numRetries = 0;
    }
    boot->UpdateOverallDownloadStatus(entries.Count(), entries.Count());
    LaunchMain();
}

Routine DownloadObbExample::DownloadFile(Entry entry)
{
    // A large file may take long on a slow line, so there is no limit on the total time. The loop
    // below gives up only after `LongestSilence`.
    Download file(
        {.Url = UrlOf("http", entry.assetName), .Headers = {{"User-Agent", "undefined"}, {"Connection", "close"}}},
        {.ConnectTimeoutSeconds = ConnectSeconds,
            .TimeoutSeconds = std::numeric_limits<double>::infinity(),
            .MaxBodyBytes = LargestFile});
    while (!file.IsDone() && file.SilentSeconds() < LongestSilence) {
        co_await NextFrame();
        BootScript::Find()->UpdateFileDownloadStatus(file.Progress());
    }

    // Without a stated length, a connection that broke off would look like the end of the file.
    const bool isWhole = file.Succeeded() && !file.Response.Header("Content-Length").empty();
    // An empty body is accepted only where the manifest gives a size of 0.
    noconnection = !isWhole || (file.Response.Body.empty() && entry.assetSize != 0);
    if (!noconnection)
        co_await DecompressFile(entry, std::move(file.Response.Body));
}

Routine DownloadObbExample::DecompressFile(Entry entry, std::string bytes)
{
    // A packaged task cannot be copied, so a shared pointer holds it and keeps the worker's lambda
    // copyable. The task owns the entry and the bytes, and so does not depend on this routine's
    // locals.
    const auto job = std::make_shared<std::packaged_task<void()>>(
        [entry, bytes = std::move(bytes)] { DataFolder::Store(entry, bytes); });
    std::future<void> stored = job->get_future();
    platform::RunOnWorker([job] { (*job)(); });
    // A wait of zero seconds only asks for the state, so the main thread is not held up while the
    // worker writes.
    co_await Until([&] { return stored.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });

    try {
        // Rethrows here what `Store` threw on the worker.
        stored.get();
    } catch (const std::exception& error) {
        base::LogWarning("The data file {} could not be stored: {}", entry.assetName, error.what());
        // Makes `GetDLC` count this as a failed attempt and download the file again.
        noconnection = true;
    }
}

bool DownloadObbExample::NoConnection()
{
    // From 0, the first two failures give 1 and 2 and allow a retry. The third gives 3, which sets
    // the count back to 0, so that a new download has all its attempts again.
    if (++numRetries < FailuresBeforeGivingUp)
        return false;
    numRetries = 0;
    if (const auto boot = BootScript::Find())
        boot->ShowNoConnection();
    return true;
}
