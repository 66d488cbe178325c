/*
 * Carries a refused request's error as an exception and turns it into the record that the client
 * reads.
 */
#include "sandbox/refusal.h"

namespace sandbox {

Refusal::Refusal(const std::string& message, int status, Loudness loudness)
    : std::runtime_error(message)
    , _status(status)
    , _loudness(loudness)
{
}

base::Json Refusal::ToJson() const
{
    // From 500 up an error is both retriable and fatal; 450, for example, is neither.
    const bool serverFailed = _status >= Status::ServerError;
    return base::Json::Object({{"message", what()}, {"statusCode", _status}, {"retriable", serverFailed},
        {"fatal", serverFailed}, {"silent", _loudness == Silent}});
}

void Require(bool condition, const Refusal& refusal)
{
    if (!condition)
        throw refusal;
}

}  // namespace sandbox
