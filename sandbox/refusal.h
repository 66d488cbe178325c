#pragma once

#include "base/json.h"

#include <stdexcept>
#include <string>

namespace sandbox {

namespace Status {
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int Conflict = 409;
inline constexpr int TokenExpired = 420;
inline constexpr int Maintenance = 430;
inline constexpr int ForceUpdate = 440;
inline constexpr int InvalidSession = 450;
inline constexpr int ServerError = 500;
}  // namespace Status

/// The client shows the player nothing of a silent refusal.
enum Loudness { Shown, Silent };

/// Thrown by a handler to answer with an error. Whatever the request had changed is undone.
class Refusal : public std::runtime_error {
public:
    /// The message is a text id, which the player may get to see.
    Refusal(
        const std::string& message = "ID_ERROR_REFUSED", int status = Status::BadRequest, Loudness loudness = Shown);

    /// The error record of the envelope.
    base::Json ToJson() const;

private:
    int _status;
    Loudness _loudness;
};

/// Refuses the request unless the condition holds.
void Require(bool condition, const Refusal& refusal = {});

}  // namespace sandbox
