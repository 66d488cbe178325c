#pragma once

#include <string_view>

namespace engine {

class Entity;

/// Logs the exception that is being handled as an error in `place`, naming the object or component if there is one.
void LogCurrentException(std::string_view place, const Entity* culprit = nullptr);

/// Calls game code. What it throws is logged, and the frame goes on.
template<class Call>
void Guarded(std::string_view place, const Entity* culprit, Call&& call)
{
    try {
        call();
    } catch (...) {
        LogCurrentException(place, culprit);
    }
}

}  // namespace engine
