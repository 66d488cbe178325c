#pragma once

#include <filesystem>

#include "client/client_error_manager.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/scene/singleton.h"

namespace platform {
struct HttpResponse;
}

namespace QEL::Client {

class Client;

/// Owns the design tables. It fetches the document that a login names, keeps a local copy and reads it off the main
/// thread. Every fetch ends in its callback or in a fatal error, and a failed one never replaces good tables.
class GamedataManager : public Singleton<GamedataManager> {
public:
    using Done = std::function<void()>;
    using TextCallback = std::function<void(std::string text)>;

    static std::filesystem::path CachePath(std::string_view url);
    static std::string GenerateMD5(std::string_view text);
    /// Throws when the text is no game-data document. Safe on any thread.
    static Ptr<GamedataWrapper> Parse(std::string_view text);

    /// None until a document has been read.
    Ptr<GamedataWrapper> Gamedata() const { return _gamedataWrapper; }
    /// For play without a server.
    void SetGamedata(Ptr<GamedataWrapper> tables) { _gamedataWrapper = std::move(tables); }

    /// Calls back at once when that version is the current one.
    void DownloadAndParse(std::string url, std::string hash, std::string version, Done callback);
    /// Fills `SettingsLocalization`. A local copy that can be read is never fetched again.
    void DownloadAndParseLocalization(std::string url, Done callback);

    std::string gdUrl;
    /// Of the current tables; empty until there are some.
    std::string Version;
    std::string Hash;
    /// Gets a text id.
    std::function<void(const std::string&)> ReportFatalError
        = [](const std::string& message) { ClientErrorManager::HandleFatalError(message); };

protected:
    void OnDestroyed() override;

private:
    Routine CachedDownload(std::string url, TextCallback callback);
    void Download(const std::string& url, TextCallback callback);
    void Unpack(const std::string& url, platform::HttpResponse response, TextCallback callback);
    /// Deletes the local copy, so that the next login fetches the document again, and raises the fatal error.
    void Reject(std::string_view url);
    static void OnDownloadGamedataProgress(int64_t downloaded, int64_t length);

    /// Runs `work` on a worker, then gives `done` the result on the main thread: the empty value if `work` threw.
    template<class Work, class Then>
    void InBackground(Work work, Then done);

    Ptr<GamedataWrapper> _gamedataWrapper;
    Ptr<Client> _downloader;
};

}  // namespace QEL::Client

using QEL::Client::GamedataManager;
