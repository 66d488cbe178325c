/*
 * Brings a document from its URL to parsed tables or texts. CachedDownload takes the text from the
 * local copy or, failing that, through Download and Unpack; the public methods then parse it in
 * the background and accept or reject the result. Hashing, unpacking, parsing and reading files
 * run on a worker, while the manager's fields change on the main thread. The game data has to be
 * loaded before the localization, which is stored inside its tables.
 */
#include "client/data/gamedata_manager.h"

#include "base/format.h"
#include "base/json_binding.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/text.h"
#include "client/client.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/localization_data.h"
#include "core/main_thread_manager.h"
#include "platform/digest.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/gzip.h"
#include "platform/worker.h"

REGISTER_TYPE(QEL::Client::GamedataManager);

namespace QEL::Client {

namespace {

constexpr auto NoConnectionError = "ID_ERROR_SLOW_CONNECTION";
constexpr auto DamagedDocumentError = "ID_ERROR_INVALID_GD_HASH";

/// What came of checking and reading a document.
struct Reading {
    // The default, genuine but without tables, is what InBackground delivers when parsing throws.
    // It differs from a wrong hash: tables loaded earlier then stay in use.
    bool IsGenuine = true;
    Ptr<GamedataWrapper> Tables;
};

void TryToKeep(const std::filesystem::path& file, std::string_view text)
{
    try {
        platform::WriteFile(file, text);
    } catch (const std::exception& error) {
        // A failed write, as on a full disk, costs only the copy: the text in hand is still used.
        base::LogWarning("The game data gets no local copy: {}", error.what());
    }
}

}  // namespace

std::filesystem::path GamedataManager::CachePath(std::string_view url)
{
    // The first eight hex digits fill 32 bits and are read as a signed number, so names can hold a
    // minus: "ffffffff" becomes -1 and the file "gd-1". Another conversion would no longer find
    // existing copies.
    const auto hash = static_cast<int32_t>(std::stoul(platform::Md5Hex(url).substr(0, 8), nullptr, 16));
    return platform::Folders::Data() / ("gd" + std::to_string(hash));
}

std::string GamedataManager::GenerateMD5(std::string_view text)
{
    return platform::Md5Hex(text);
}

Ptr<GamedataWrapper> GamedataManager::Parse(std::string_view text)
{
    auto tables = base::ParseJson<Ptr<GamedataWrapper>>(text, "game data");
    if (!tables)
        throw base::Error("The game data holds no tables");
    return tables;
}

void GamedataManager::OnDestroyed()
{
    if (_downloader)
        _downloader->CancelPendingRequests();
}

template<class Work, class Then>
void GamedataManager::InBackground(Work work, Then done)
{
    // Only `done` is guarded by WhileAlive. `work` runs even if the manager is gone by then, so it
    // must own its data and not use `this`.
    platform::RunOnWorker([work = std::move(work), done = WhileAlive(this, std::move(done))]() mutable {
        // Declared outside the try, so that a throw leaves the empty value, which the callers take
        // as failure. The result type therefore needs a default constructor.
        decltype(work()) result{};
        try {
            result = work();
        } catch (const std::exception& error) {
            base::LogWarning("A downloaded document cannot be read: {}", error.what());
        }
        MainThreadManager::QueueEvent(
            [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
    });
}

void GamedataManager::DownloadAndParse(std::string url, std::string hash, std::string version, Done callback)
{
    gdUrl = url;
    // Hash is filled only when a document is accepted. Tables set through SetGamedata leave it
    // empty, so they do not prevent a download.
    if (!Hash.empty() && Version == version)
        return callback();

    const auto accept = [=, this](const Reading& reading) {
        // Rejects a wrong hash always, but unreadable tables only when there are no older ones.
        // Otherwise the callback runs on the old tables, and the unchanged Version makes the next
        // call try again.
        if (!reading.IsGenuine || (!reading.Tables && !_gamedataWrapper))
            return Reject(url);
        if (reading.Tables) {
            _gamedataWrapper = reading.Tables;
            Version = version;
            Hash = hash;
        }
        callback();
    };
    StartRoutine(CachedDownload(url, [=, this](std::string text) {
        auto read = [hash, text = std::move(text)] {
            // The hash is checked before parsing, and it covers the unpacked text, not the bytes
            // received.
            return GenerateMD5(text) == hash ? Reading{.Tables = Parse(text)} : Reading{.IsGenuine = false};
        };
        InBackground(std::move(read), accept);
    }));
}

void GamedataManager::DownloadAndParseLocalization(std::string url, Done callback)
{
    const auto accept = [=, this](const Ptr<LocalizationWrapper>& texts) {
        // Without game data there is nowhere to put the texts, so even a readable document is
        // rejected here.
        if (!texts || !_gamedataWrapper)
            return Reject(url);
        _gamedataWrapper->SettingsLocalization = texts;
        callback();
    };
    StartRoutine(CachedDownload(url, [=, this](std::string text) {
        InBackground([text = std::move(text)] { return base::ParseJson<Ptr<LocalizationWrapper>>(text); }, accept);
    }));
}

Routine GamedataManager::CachedDownload(std::string url, TextCallback callback)
{
    const std::filesystem::path file = CachePath(url);
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) {
        const std::string step = Localize("ID_SET_1_STEP_13");
        ClientManager::AppendLoginLog(Format("{0} {1}%", step, 0));
        // Shared between the routine and the read's callback. It has no value while the read runs,
        // and holds an empty string if the read failed.
        const auto text = New<std::optional<std::string>>();
        InBackground(
            [file] { return platform::ReadFile(file); }, [text](std::string read) { *text = std::move(read); });
        while (!*text)
            co_await NextFrame();

        if (!(*text)->empty()) {
            ClientManager::AppendLoginLog(step + " 100%");
            co_await NextFrame();
            callback(std::move(**text));
            co_return;
        }
        // An empty or unreadable copy is dropped, and the routine goes on to the download.
        std::filesystem::remove(file, ignored);
    }
    Download(url, std::move(callback));
}

void GamedataManager::Download(const std::string& url, TextCallback callback)
{
    if (!_downloader)
        _downloader = New<Client>();
    // Captures copies of the URL and the callback, since the answer arrives after this method has
    // returned.
    const auto received = [=, this](Ptr<ResponseError> error, Ptr<BaseResponseWrapper> answer) {
        if (error)
            return ReportFatalError(NoConnectionError);
        ClientManager::AppendLoginLog(Localize("ID_SET_1_STEP_14"));
        Unpack(url, std::move(*answer->httpResponse), callback);
    };
    _downloader->At(url)
        ->RawResponse()
        ->DownloadProgresss(OnDownloadGamedataProgress)
        ->Get<Ptr<BaseResponseWrapper>>(WhileAlive(this, received));
}

void GamedataManager::Unpack(const std::string& url, platform::HttpResponse response, TextCallback callback)
{
    const bool isPacked = response.Header("Content-Type") == "application/x-gzip" || base::Contains(url, ".gzip");
    // The path and the body are captured by value, so the worker does not need the manager. The
    // copy is written before the hash is checked; a document that fails is removed again by
    // Reject.
    auto unpack = [isPacked, file = CachePath(url), body = std::move(response.Body)]() mutable {
        std::string text = isPacked ? platform::Gunzip(body) : std::move(body);
        TryToKeep(file, text);
        return text;
    };
    InBackground(std::move(unpack),
        [this, url, callback](std::string text) { text.empty() ? Reject(url) : callback(std::move(text)); });
}

void GamedataManager::Reject(std::string_view url)
{
    std::error_code ignored;
    std::filesystem::remove(CachePath(url), ignored);
    ReportFatalError(DamagedDocumentError);
}

void GamedataManager::OnDownloadGamedataProgress(int64_t downloaded, int64_t length)
{
    // An unknown length shows no progress, and the division below never meets zero.
    if (length <= 0)
        return;
    // Computed in floating point, so that fractions survive: 1 of 3 bytes shows as 33.3%.
    const double percent = 100 * static_cast<double>(downloaded) / static_cast<double>(length);
    ClientManager::AppendLoginLog(Format("{0} {1:0.0}%", Localize("ID_SET_1_STEP_15"), percent));
}

}  // namespace QEL::Client
