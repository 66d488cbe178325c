#pragma once

#include "base/event.h"
#include "client/response_error.h"

namespace QEL::Client {

class BaseResponseWrapper;
class RequestBuilder;

/// The hooks that see every request of a client, in the order in which they were added.
struct ClientMiddleware {
    /// Before each attempt.
    Event<Ptr<RequestBuilder>> BeforeRequest;
    /// Once a request has ended, with its error or its envelope, and before its own callback.
    Event<Ptr<ResponseError>, Ptr<BaseResponseWrapper>> AfterResponse;
};

}  // namespace QEL::Client
