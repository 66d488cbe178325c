#pragma once

#include "platform/net/http_transfer.h"

#include <optional>

/// One plain request that a routine waits for. It is canceled when this goes out of scope, as with a stopped routine.
///
///     Download picture({.Url = url});
///     co_await Until([&] { return picture.IsDone(); });
class Download {
public:
    explicit Download(platform::HttpRequest request, platform::HttpOptions options = {});
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    bool IsDone() const { return _outcome.has_value(); }
    /// Whether the whole answer has come, with the status 200.
    bool Succeeded() const;
    /// What went wrong, for the log.
    std::string Failure() const;

    /// From 0 to 1; 0 while the length is unknown.
    float Progress() const { return _progress; }
    /// Since the request began, or the last bytes came.
    double SilentSeconds() const;

    platform::HttpResponse Response;

private:
    std::shared_ptr<platform::HttpTransfer> _transfer;
    std::optional<platform::HttpOutcome> _outcome;
    float _progress = 0;
    double _lastHeard;
};
