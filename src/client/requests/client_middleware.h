#pragma once

#include "base/event.h"
#include "client/response_error.h"

#include <string>

namespace QEL::Client {

class BaseResponseWrapper;
class RequestBuilder;

/// The hooks that see every request of a client, in the order in which they were added.
struct ClientMiddleware {
    /// Before each attempt.
    Event<Ptr<RequestBuilder>> BeforeRequest;
    /// Once a request has ended, with its error or its envelope, and before its own callback.
    Event<Ptr<ResponseError>, Ptr<BaseResponseWrapper>> AfterResponse;
    /// Once a request has ended, after all its attempts and before `AfterResponse`, with its path and its error,
    /// which is null when the server took it. A canceled request never ends.
    Event<std::string, Ptr<ResponseError>> Ended;
};

}  // namespace QEL::Client
