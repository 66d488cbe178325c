/*
 * Builds the errors that the request layer raises by itself, and sorts messages into those that
 * only say the server is away. Three message ids are shared by the factories and
 * `TellsServerAway`, so a time-out, a missing connection or a failed server is recognised later by
 * its text alone. What a factory does not set keeps the struct's default, such as a status of 0.
 */
#include "client/response_error.h"

#include "base/type.h"

#include <algorithm>

namespace QEL::Client {
namespace {

constexpr std::string_view CannotConnectMessage = "ID_ERROR_CANNOT_CONNECT";
constexpr std::string_view NoConnectionMessage = "ID_ERROR_CONNECTION_NOT_AVAIL";
constexpr std::string_view UnavailableMessage = "ID_ERROR_SERVER_UNAVAIL";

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
    return Make({.message = std::string(CannotConnectMessage), .retriable = true, .fatal = true});
}

Ptr<ResponseError> ResponseError::NoConnection()
{
    return Make({.message = std::string(NoConnectionMessage), .retriable = true, .fatal = true});
}

Ptr<ResponseError> ResponseError::SilentSocketIOError()
{
    // Carries the same message as `NoConnection`, so `TellsServerAway` holds for both, but this
    // one is silent and not fatal.
    return Make({.message = std::string(NoConnectionMessage), .retriable = true, .silent = true});
}

Ptr<ResponseError> ResponseError::ServerUnavailable(int status)
{
    return Make({.message = std::string(UnavailableMessage), .statusCode = status, .retriable = true, .fatal = true});
}

bool ResponseError::TellsServerAway(std::string_view message)
{
    // Whole ids are compared, so an empty message or a longer one that contains an id does not
    // match.
    constexpr std::string_view Away[] = {CannotConnectMessage, NoConnectionMessage, UnavailableMessage};
    return std::ranges::find(Away, message) != std::end(Away);
}

std::string_view ResponseError::StatusClassMessage(int status)
{
    constexpr std::string_view RefusedMessage = "ID_ERROR_REFUSED";
    // The range is half open: 400 and 499 are refusals, 500 is not. A status of 0 falls outside it
    // and gets the unavailable message.
    const bool isRefusal = status >= ClientErrorCodes::BAD_REQUEST && status < ClientErrorCodes::SERVER_ERROR;
    return isRefusal ? RefusedMessage : UnavailableMessage;
}

Ptr<ResponseError> ResponseError::Aborted()
{
    return Make({.message = "ID_ERROR_ABORTED", .silent = true});
}

}  // namespace QEL::Client
