/*
 * Starts a transfer on construction and records its progress, outcome and response through
 * callbacks, for the owner to poll.
 */
#include "core/download.h"

#include "base/clock.h"

#include <fmt/core.h>

using platform::HttpOutcome;

Download::Download(platform::HttpRequest request, platform::HttpOptions options)
    : _lastHeard(base::Clock::Seconds())
{
    // Replaces any progress callback in the options. Both callbacks capture this object, so it
    // must stay at its address while they can run.
    options.OnProgress = [this](int64_t downloaded, int64_t length) {
        // An unknown length counts as no progress.
        _progress = length > 0 ? static_cast<float>(downloaded) / static_cast<float>(length) : 0;
        _lastHeard = base::Clock::Seconds();
    };
    _transfer = platform::HttpTransfer::Start(
        std::move(request), std::move(options), [this](HttpOutcome outcome, platform::HttpResponse response) {
            _outcome = outcome;
            Response = std::move(response);
        });
}

bool Download::Succeeded() const
{
    constexpr int Ok = 200;
    // Other success statuses, such as 204, count as failures.
    return _outcome == HttpOutcome::Finished && Response.Status == Ok;
}

std::string Download::Failure() const
{
    return _outcome == HttpOutcome::Finished ? fmt::format("status {}", Response.Status) : "no answer";
}

double Download::SilentSeconds() const
{
    return base::Clock::Seconds() - _lastHeard;
}
