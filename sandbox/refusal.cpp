#include "sandbox/refusal.h"

namespace sandbox {

Refusal::Refusal(const std::string& message, int status, bool silent)
    : std::runtime_error(message)
    , _status(status)
    , _silent(silent)
{
}

base::Json Refusal::ToJson() const
{
    const bool serverFailed = _status >= Status::ServerError;
    return base::Json::Object({{"message", what()}, {"statusCode", _status}, {"retriable", serverFailed},
        {"fatal", serverFailed}, {"silent", _silent}});
}

void Require(bool condition, const std::string& message, int status)
{
    if (!condition)
        throw Refusal(message, status);
}

}  // namespace sandbox
