/*
 * Runs the game data manager against a small local web server and checks which downloads it
 * accepts, keeps and falls back from. Each fetch ends in one outcome, "done" or a fatal error, and
 * the value of `cap` in the document tells which version is loaded. Tests set `Answer` before they
 * fetch, and count requests to see whether a local copy was used instead. A local copy is found by
 * the URL, so a test that repeats a name meets what the earlier fetch left there.
 */
#include "client/data/gamedata_manager.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/localization_data.h"
#include "core/main_thread_manager.h"
#include "platform/net/web_server.h"
#include "platform/storage/files.h"
#include "platform/storage/gzip.h"
#include "tests/support/engine_test.h"

namespace {

namespace fs = std::filesystem;

std::string DocumentWith(int cap)
{
    return fmt::format(R"({{"constant": {{"pk": "id", "items": [{{"id": "cap", "value": {}}}]}}}})", cap);
}

const std::string French = R"({"pk": "id", "items": [{"id": "ID_YES", "desc": "Oui"}]})";

/// A manager, and a host that answers every request with `Answer`.
class GamedataFetch : public EngineTest {
protected:
    GamedataFetch()
    {
        Spawn<MainThreadManager>();
        // Fatal errors land in the same list as the completions, so a fetch that reported both
        // would show up as two outcomes.
        Manager->ReportFatalError = [this](const std::string& message) { _outcomes.Add(message); };
        // `Answer` is read when a request arrives, so a change to it applies from the next fetch
        // on.
        _host->OnRequest = [this](platform::ConnectionId connection, const platform::HttpRequest&) {
            ++Requests;
            _host->Respond(connection, Answer);
        };
    }

    std::string Url(std::string_view name) const { return fmt::format("http://127.0.0.1:{}/{}", _host->Port(), name); }
    fs::path LocalCopy(std::string_view name) const { return GamedataManager::CachePath(Url(name)); }
    static int Cap() { return Tables()->Constants->GetIntConstant("cap"); }

    /// These give "done" or the fatal error.
    std::string Fetch(std::string_view name, const std::string& expectedText, const std::string& version)
    {
        // The hash comes from the text that the test expects and not from what the host sends, so
        // a different answer counts as damaged.
        Manager->DownloadAndParse(Url(name), GamedataManager::GenerateMD5(expectedText), version, Done());
        return Outcome();
    }

    std::string FetchLanguage(std::string_view name)
    {
        Manager->DownloadAndParseLocalization(Url(name), Done());
        return Outcome();
    }

    void LoadFirstVersion()
    {
        Answer = {.Body = DocumentWith(1)};
        ASSERT_EQ(Fetch("first.json", DocumentWith(1), "1"), "done");
    }

    Ref<GamedataManager> Manager = Spawn<GamedataManager>();
    platform::HttpResponse Answer;
    int Requests = 0;

private:
    std::function<void()> Done()
    {
        return [this] { _outcomes.Add("done"); };
    }

    std::string Outcome()
    {
        RunUntil([this] { return !_outcomes.IsEmpty(); }, 300);
        // The extra frames give a wrong second outcome time to appear before the count is checked.
        // Taking the outcome out leaves the list empty for the next fetch.
        RunFrames(5);
        EXPECT_EQ(_outcomes.Count(), 1);
        return _outcomes.IsEmpty() ? "" : _outcomes.TakeAt(0);
    }

    // Port 0 lets the system pick a free one, which `Url` then asks for.
    std::shared_ptr<platform::WebServer> _host = platform::WebServer::Listen(0);
    List<std::string> _outcomes;
};

TEST_F(GamedataFetch, UnpacksByNameOrContentTypeAndKeepsThePlainText)
{
    Answer = {.Body = platform::Gzip(DocumentWith(1))};
    EXPECT_EQ(Fetch("a.json.gzip", DocumentWith(1), ""), "done");
    EXPECT_EQ(Cap(), 1);
    // The copy keeps the name from the URL, yet holds the unpacked text.
    EXPECT_EQ(platform::ReadFile(LocalCopy("a.json.gzip")), DocumentWith(1));

    // Here the name says nothing of packing, and the content type alone has to tell. The hash is
    // again that of the unpacked text.
    Answer = {.Headers = {{"Content-Type", "application/x-gzip"}}, .Body = platform::Gzip(DocumentWith(2))};
    EXPECT_EQ(Fetch("b.json", DocumentWith(2), "2"), "done");
    EXPECT_EQ(Cap(), 2);
    EXPECT_EQ(Manager->Version, "2");
    EXPECT_EQ(Manager->Hash, GamedataManager::GenerateMD5(DocumentWith(2)));
}

TEST_F(GamedataFetch, FetchesNeitherTheCurrentVersionNorOneWithALocalCopy)
{
    LoadFirstVersion();
    const auto tables = Tables();
    // Version "1" is already loaded, so neither the hash of an empty text nor the new address
    // leads to a download. The address is still remembered.
    EXPECT_EQ(Fetch("elsewhere.json", "", "1"), "done");
    EXPECT_EQ(Tables(), tables);
    EXPECT_EQ(Manager->gdUrl, Url("elsewhere.json"));

    platform::WriteFile(LocalCopy("second.json"), DocumentWith(2));
    EXPECT_EQ(Fetch("second.json", DocumentWith(2), "2"), "done");
    EXPECT_EQ(Cap(), 2);
    // The one request is that of the first version; the second came from the local copy, whose
    // text fits the hash.
    EXPECT_EQ(Requests, 1);
}

TEST_F(GamedataFetch, AFailedDownloadIsFatalAndLeavesNoTrace)
{
    const std::string text = DocumentWith(2);
    const std::string packed = platform::Gzip(text);
    const std::string damaged = "ID_ERROR_INVALID_GD_HASH";
    // Each row expects the same text and gets something else: another document, a part, nothing,
    // an error page, plain text under a packed name, or half a packed file. Status 503 alone is
    // told as a slow connection.
    const std::tuple<std::string, platform::HttpResponse, std::string> cases[] = {
        {"other.json", {.Body = DocumentWith(3)}, damaged},
        {"cut.json", {.Body = text.substr(0, 20)}, damaged},
        {"empty.json", {}, damaged},
        {"missing.json", {.Status = 404, .Body = "Not found"}, damaged},
        {"plain.json.gzip", {.Body = text}, damaged},
        {"cut.json.gzip", {.Body = packed.substr(0, packed.size() / 2)}, damaged},
        {"down.json", {.Status = 503}, "ID_ERROR_SLOW_CONNECTION"},
    };
    LoadFirstVersion();
    for (const auto& [name, answer, error] : cases) {
        SCOPED_TRACE(name);
        Answer = answer;
        EXPECT_EQ(Fetch(name, text, "2"), error);
        EXPECT_EQ(Cap(), 1);
        EXPECT_EQ(Manager->Version, "1");
        // A copy left behind would be found by the next fetch of the same address.
        EXPECT_FALSE(fs::exists(LocalCopy(name)));
    }
}

TEST_F(GamedataFetch, ADocumentThatDoesNotParseIsFatalOnlyWithoutEarlierTables)
{
    // The hash is made from this same broken text, so it passes that check and fails in the
    // parser.
    const std::string broken = R"({"constant": {"items": [)";
    Answer = {.Body = broken};
    EXPECT_EQ(Fetch("broken.json", broken, "2"), "ID_ERROR_INVALID_GD_HASH");
    EXPECT_FALSE(Tables());

    LoadFirstVersion();
    for (const std::string& text :
        {broken, std::string("null"), std::string(R"({"gems": {"items": [{"tier": "high"}]}})")}) {
        Answer = {.Body = text};
        // Each text gets an address of its own, so no fetch meets the local copy of another. The
        // call ends in "done", but tables and version remain those of before.
        EXPECT_EQ(Fetch(GamedataManager::GenerateMD5(text), text, "2"), "done");
        EXPECT_EQ(Cap(), 1);
        EXPECT_EQ(Manager->Version, "1");
    }
}

TEST_F(GamedataFetch, RecoversFromABadLocalCopy)
{
    Answer = {.Body = DocumentWith(1)};
    platform::WriteFile(LocalCopy("edited.json"), DocumentWith(9));
    // The edited copy does not fit the hash and is fatal this once. The same fetch then succeeds,
    // because the bad copy no longer stands in the way of a download.
    EXPECT_EQ(Fetch("edited.json", DocumentWith(1), "1"), "ID_ERROR_INVALID_GD_HASH");
    EXPECT_EQ(Fetch("edited.json", DocumentWith(1), "1"), "done");

    // A folder that is not empty can be neither read, nor deleted, nor replaced.
    fs::create_directories(LocalCopy("blocked.json") / "inside");
    Answer = {.Body = DocumentWith(2)};
    // The copy can't be written here, and the downloaded text is used all the same.
    EXPECT_EQ(Fetch("blocked.json", DocumentWith(2), "2"), "done");
    EXPECT_EQ(Cap(), 2);
}

TEST_F(GamedataFetch, KeepsALanguageOnlyWhenItCanBeUsed)
{
    Answer = {.Body = French};
    // A language is added to loaded tables, and there are none yet.
    EXPECT_EQ(FetchLanguage("early.json"), "ID_ERROR_INVALID_GD_HASH");

    LoadFirstVersion();
    Answer = {.Body = French.substr(0, 30)};
    EXPECT_EQ(FetchLanguage("loc_fr.json"), "ID_ERROR_INVALID_GD_HASH");
    EXPECT_FALSE(Tables()->SettingsLocalization);

    Answer = {.Body = French};
    EXPECT_EQ(FetchLanguage("loc_fr.json"), "done");
    Answer = {.Status = 503};
    // The host is down, so this success rests on the copy kept from the fetch before it. The cut
    // text must not have been kept under the same address, or that fetch would have read it.
    EXPECT_EQ(FetchLanguage("loc_fr.json"), "done");
    EXPECT_EQ(Tables()->SettingsLocalization->FindByPK("ID_YES")->Text, "Oui");
}

}  // namespace
