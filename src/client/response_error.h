#pragma once

#include "base/describe.h"

#include <functional>
#include <string>
#include <string_view>

namespace QEL::Client {

/// Why a call to the back end failed: as the server says, or as the request layer found.
struct ResponseError {
    static void Describe(base::Type<ResponseError>& type);

    static Ptr<ResponseError> ParsingError();
    static Ptr<ResponseError> TimedOut();
    static Ptr<ResponseError> NoConnection();
    static Ptr<ResponseError> SilentSocketIOError();
    static Ptr<ResponseError> ServerUnavailable(int status);
    static Ptr<ResponseError> Aborted();
    /// The message says no more than that the server is away or failing, as those of a time-out, a missing connection
    /// and a failed server do.
    static bool TellsServerAway(std::string_view message);
    /// What a message says that the game has no words for, by the class of its status: a request that the server
    /// turned away (4xx), or else a server in trouble.
    static std::string_view StatusClassMessage(int status);

    static constexpr int DEFAULT_DELAY_RETRY_SECONDS = 5;

    /// A localisation id.
    std::string message;
    /// What stands for "{0}" in the message's words, when they have such a place.
    std::string messageValue;
    /// An HTTP status or one of `ClientErrorCodes`; 0 when the server was not reached.
    int statusCode = 0;
    bool retriable = false;
    bool fatal = false;
    int retryDelaySeconds = DEFAULT_DELAY_RETRY_SECONDS;
    /// Show the player nothing.
    bool silent = false;
    /// Drop the answer without calling anybody back.
    bool ignore = false;
};

/// The status codes with a fixed meaning.
namespace ClientErrorCodes {
inline constexpr int BAD_REQUEST = 400;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int CONFLICT = 409;
inline constexpr int TOKEN_EXPIRE_STATUS_CODE = 420;
/// The first status past the token's refusal: from it on, the server has turned a request away for its session or for
/// its own trouble, and not because its token expired, which a new sign-in mends without a word.
inline constexpr int PAST_TOKEN_REFUSAL = TOKEN_EXPIRE_STATUS_CODE + 1;
inline constexpr int STATUS_MAINTENANCE_MODE = 430;
inline constexpr int STATUS_FORCE_UPDATE = 440;
inline constexpr int INVALID_SESSION_FORCE_LOGOUT = 450;
/// This and all above it say that the server itself failed.
inline constexpr int SERVER_ERROR = 500;

/// The server's final word on the request itself: it has judged it and turned it away for good, and the same request
/// would meet the same answer. From the token's refusal on, the trouble lies with the session or the server, and the
/// request may still be taken.
constexpr bool IsFinalRefusal(int status)
{
    return status >= BAD_REQUEST && status < TOKEN_EXPIRE_STATUS_CODE;
}
}  // namespace ClientErrorCodes

/// How a request ended is the server's verdict on it: the server took it (no error), or refused it for good.
inline bool IsVerdict(const Ptr<ResponseError>& error)
{
    return !error || ClientErrorCodes::IsFinalRefusal(error->statusCode);
}

/// How a call to the back end ends, on the main thread: with an error, or with the result if it has one.
/// It runs at most once, and never for a canceled request. The player has already been told of the error.
template<class... Result>
using Completion = std::function<void(Ptr<ResponseError>, Result...)>;

}  // namespace QEL::Client

namespace ClientErrorCodes = QEL::Client::ClientErrorCodes;
using QEL::Client::Completion;
using QEL::Client::IsVerdict;
using QEL::Client::ResponseError;
