#pragma once

#include "platform/net/http_message.h"
#include "platform/net/network.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

enum class HttpOutcome {
    /// An answer came, with whatever status.
    Finished,
    /// No connection, a broken one, or a certificate that is not trusted.
    Failed,
    /// The answer was larger than allowed.
    Aborted,
    ConnectTimedOut,
    TimedOut,
};

/// The limits of a transfer. Times are on `base::Clock` and count from its start.
struct HttpOptions {
    double ConnectTimeoutSeconds = 30;
    double TimeoutSeconds = 30;
    size_t MaxBodyBytes = size_t{64} << 20;
    /// Only for requests without secrets: the headers go to whatever host a redirect names.
    bool FollowRedirects = false;
    /// A PEM file of authorities to trust in place of the system's.
    std::string TrustedCertificates{};
    /// Hears how much of the body has come. `length` is 0 while it is unknown.
    std::function<void(int64_t downloaded, int64_t length)> OnProgress{};
};

/// One HTTP or HTTPS request under way. Letting go of it cancels the request, and then nothing is called back.
class HttpTransfer : public Endpoint {
public:
    using Completion = std::function<void(HttpOutcome, HttpResponse)>;

    /// The completion runs once, on a later poll.
    [[nodiscard]] static std::shared_ptr<HttpTransfer> Start(
        HttpRequest request, HttpOptions options, Completion completion);
};

}  // namespace platform
