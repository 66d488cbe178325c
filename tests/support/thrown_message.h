#pragma once

#include <exception>
#include <string>

/// The message of the exception that the action throws, or "nothing was thrown".
template<class Action>
std::string ThrownMessage(Action action)
{
    try {
        action();
    } catch (const std::exception& exception) {
        return exception.what();
    }
    return "nothing was thrown";
}
