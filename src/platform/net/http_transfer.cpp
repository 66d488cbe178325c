/*
 * Runs HTTP requests with curl, without blocking. Start creates a CurlTransfer, which sets up an
 * easy handle and joins it to one shared multi handle. A poll moves all transfers forward but
 * finishes only its own: it reports progress, then checks for a result and the time limits. Finish
 * collects the status and headers, releases the handle and calls the completion, while destroying
 * a transfer releases it without a call.
 */
#include "platform/net/http_transfer.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/net/loopback_link.h"
#include "platform/net/url.h"

#include <curl/curl.h>

namespace platform {

namespace {

constexpr long MaxRedirects = 5;

/// Shared by all transfers, so that they reuse connections.
CURLM* Multi()
{
    // The comma makes curl_global_init run before the first handle is made, and the static makes
    // both run only once.
    static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return multi;
}

// curl keeps pointers to this object and to the body in _request, so neither may move while _easy
// exists.
class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(HttpRequest request, HttpOptions options, Completion completion)
        : _request(std::move(request))
        , _options(std::move(options))
        , _completion(std::move(completion))
    {
        // Comes before curl_easy_init, because the first call to Multi sets up curl itself.
        CURLM* multi = Multi();
        _easy = curl_easy_init();
        SetUpConnection();
        SetUpRequest();
        SetUpCallbacks();
        curl_multi_add_handle(multi, _easy);
    }

    ~CurlTransfer() override { Release(); }

    void Poll() override
    {
        if (!_easy)
            return;
        PerformAll();
        ReportProgress();
        const double elapsed = base::Clock::Seconds() - _startedAt;
        // The result is checked before the limits, so an answer that is complete but polled late
        // does not count as timed out. Once _link is set, the connect limit no longer applies.
        if (_result)
            Finish(OutcomeOf(*_result));
        else if (!_link && elapsed >= _options.ConnectTimeoutSeconds)
            Finish(HttpOutcome::ConnectTimedOut);
        else if (elapsed >= _options.TimeoutSeconds)
            Finish(HttpOutcome::TimedOut);
    }

    // Without a link, or with a server elsewhere, an open request counts as in flight throughout.
    // With a server in this process the link decides, and it says no while the server has the
    // request but has not answered.
    bool IsInFlight() const override { return _easy && (!_link || !_link->IsInProcess() || _link->IsInFlight()); }

private:
    static void PerformAll()
    {
        int count = 0;
        curl_multi_perform(Multi(), &count);
        while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
            CurlTransfer* transfer = nullptr;
            // The finished handle may belong to another transfer. Its result is only stored there,
            // and that transfer's own Poll acts on it.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->_result = message->data.result;
        }
    }

    void SetUpConnection()
    {
        curl_easy_setopt(_easy, CURLOPT_URL, _request.Url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, canceling a transfer waits for its name lookup.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        const auto url = Url::Parse(_request.Url);
        // Requests to this machine bypass any proxy, even one named in the environment.
        if (url && url->IsLoopback())
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        if (!_options.TrustedCertificates.empty())
            curl_easy_setopt(_easy, CURLOPT_CAINFO, _options.TrustedCertificates.c_str());
        if (_options.FollowRedirects) {
            curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
            // A request that began with https cannot be redirected to plain http.
            curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, url && url->Secure ? "https" : "http,https");
        }
    }

    void SetUpRequest()
    {
        if (_request.Method != "GET") {
            // curl does not copy the body, and the explicit size lets it contain zero bytes.
            // POSTFIELDS alone would make this a POST, so CUSTOMREQUEST puts in the real method.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.Body.data());
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
        }
        // A header without a value stops curl from sending "Expect: 100-continue" and waiting for
        // the server's go-ahead before a larger body.
        _headerList = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : _request.Headers) {
            // A line break in a value would start a header of its own. "Name;" is how an empty value is asked for.
            const std::string line = value.substr(0, value.find_first_of("\r\n"));
            _headerList = curl_slist_append(_headerList, (line.empty() ? name + ";" : name + ": " + line).c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerList);
    }

    void SetUpCallbacks()
    {
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(_easy, CURLOPT_PREREQDATA, this);
        curl_easy_setopt(_easy, CURLOPT_PREREQFUNCTION, &OnConnected);
    }

    static size_t OnBody(char* bytes, size_t, size_t count, CurlTransfer* self)
    {
        // Returning less than count makes curl stop with CURLE_WRITE_ERROR, which OutcomeOf
        // reports as Aborted. With a limit of 100, 90 + 10 bytes pass and 90 + 11 do not.
        if (self->_response.Body.size() + count > self->_options.MaxBodyBytes)
            return 0;
        self->_response.Body.append(bytes, count);
        return count;
    }

    static int OnConnected(CurlTransfer* self, char*, char*, int serverPort, int localPort)
    {
        self->_link = LoopbackLink::Between(localPort, serverPort);
        // Replaces the whole Client side, since a reused connection has the same ports and can
        // find the link of an earlier transfer. The request counts as the 1 sent.
        self->_link->Client = {.Joined = true, .Sent = 1};
        return CURL_PREREQFUNC_OK;
    }

    void ReportProgress()
    {
        const auto downloaded = static_cast<int64_t>(_response.Body.size());
        // The exchange also records the new total, so an unchanged amount is not reported again.
        if (!_options.OnProgress || downloaded == std::exchange(_reportedBytes, downloaded))
            return;
        curl_off_t length = 0;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // curl gives -1 for an unknown length, which becomes 0.
        Network::Deliver([&] { _options.OnProgress(downloaded, std::max<int64_t>(length, 0)); });
    }

    static HttpOutcome OutcomeOf(CURLcode result)
    {
        if (result == CURLE_OK)
            return HttpOutcome::Finished;
        base::LogInfo("An HTTP request failed: {}", curl_easy_strerror(result));
        return result == CURLE_WRITE_ERROR ? HttpOutcome::Aborted : HttpOutcome::Failed;
    }

    void Finish(HttpOutcome outcome)
    {
        // Stays 0 when no answer came.
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        // The -1 asks for the last request's headers, which leaves out those of earlier redirects.
        // They belong to the handle and have to be read before Release.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));)
            _response.Headers.Set(header->name, header->value);
        Release();
        _options.OnProgress = nullptr;
        // Moving the completion out lets it run only once and frees what it captured after the
        // call.
        std::exchange(_completion, nullptr)(outcome, std::move(_response));
    }

    // The easy handle has to leave the multi handle before its cleanup, and the header list must
    // outlive it. Both Finish and the destructor come here, and a second call does nothing.
    void Release()
    {
        if (!_easy)
            return;
        curl_multi_remove_handle(Multi(), _easy);
        curl_easy_cleanup(std::exchange(_easy, nullptr));
        curl_slist_free_all(_headerList);
        if (_link)
            std::exchange(_link, nullptr)->Client.Closed = true;
    }

    HttpRequest _request;
    HttpOptions _options;
    Completion _completion;
    double _startedAt = base::Clock::Seconds();
    CURL* _easy = nullptr;
    curl_slist* _headerList = nullptr;
    /// Set once connected.
    std::shared_ptr<LoopbackLink> _link;
    HttpResponse _response;
    int64_t _reportedBytes = 0;
    std::optional<CURLcode> _result;
};

}  // namespace

std::shared_ptr<HttpTransfer> HttpTransfer::Start(HttpRequest request, HttpOptions options, Completion completion)
{
    // Nothing is sent yet: the constructor only queues the handle, and a later poll drives it.
    auto transfer = std::make_shared<CurlTransfer>(std::move(request), std::move(options), std::move(completion));
    Network::Add(transfer);
    return transfer;
}

}  // namespace platform
