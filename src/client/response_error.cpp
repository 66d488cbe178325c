#include "client/response_error.h"

#include "base/type.h"

namespace QEL::Client {
namespace {

Ptr<ResponseError> Make(ResponseError error)
{
    return New<ResponseError>(std::move(error));
}

}  // namespace

void ResponseError::Describe(base::Type<ResponseError>& type)
{
    type.Field("message", &ResponseError::message)
        .Field("statusCode", &ResponseError::statusCode)
        .Field("retriable", &ResponseError::retriable)
        .Field("fatal", &ResponseError::fatal)
        .Field("retryDelaySeconds", &ResponseError::retryDelaySeconds)
        .Field("silent", &ResponseError::silent)
        .Field("ignore", &ResponseError::ignore);
}

Ptr<ResponseError> ResponseError::ParsingError()
{
    return Make({.message = "ID_ERROR_PARSING_RESPONSE", .retriable = true});
}

Ptr<ResponseError> ResponseError::TimedOut()
{
    return Make({.message = "ID_ERROR_CANNOT_CONNECT", .retriable = true, .fatal = true});
}

Ptr<ResponseError> ResponseError::NoConnection()
{
    return Make({.message = "ID_ERROR_CONNECTION_NOT_AVAIL", .retriable = true, .fatal = true});
}

Ptr<ResponseError> ResponseError::SilentSocketIOError()
{
    return Make({.message = "ID_ERROR_CONNECTION_NOT_AVAIL", .retriable = true, .silent = true});
}

Ptr<ResponseError> ResponseError::ServerUnavailable(int status)
{
    return Make({.message = "ID_ERROR_SERVER_UNAVAIL", .statusCode = status, .retriable = true, .fatal = true});
}

Ptr<ResponseError> ResponseError::Aborted()
{
    return Make({.message = "ID_ERROR_ABORTED", .silent = true});
}

}  // namespace QEL::Client
