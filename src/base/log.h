#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

/// `Exception` is an error that was thrown and that only a safety net caught.
enum class LogLevel { Info, Warning, Error, Exception };

/// One message of the log.
struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Message;
    std::source_location Place;

    /// "src/base/json.cpp:12".
    std::string PlaceText() const;
};

/// Hears every log message for as long as it lives, on the thread that logs. Calls never overlap, and a message
/// that a hook logs itself is not passed to the hooks again.
class LogHook {
public:
    explicit LogHook(std::function<void(const LogEntry&)> listener);
    ~LogHook();
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

    void Hear(const LogEntry& entry) const { _listener(entry); }

private:
    std::function<void(const LogEntry&)> _listener;
};

/// Messages below this level reach the hooks but not the terminal.
void SetPrintedLogLevel(LogLevel lowest);

/// Safe on any thread.
void Log(LogLevel level, std::string_view message, std::source_location place = std::source_location::current());

/// Logs a caught exception as "context: what", at the place where it was raised if it is a `base::Error`.
void LogException(const std::exception& exception, std::string_view context = {},
    std::source_location place = std::source_location::current());

/// A "{}" pattern that is checked while compiling, together with the place of the call.
template<class... Args>
struct LogPattern {
    consteval LogPattern(const char* text, std::source_location place = std::source_location::current())
        : Text(text)
        , Place(place)
    {
    }

    fmt::format_string<Args...> Text;
    std::source_location Place;
};

inline void LogInfo(std::string_view message, std::source_location place = std::source_location::current())
{
    Log(LogLevel::Info, message, place);
}

inline void LogWarning(std::string_view message, std::source_location place = std::source_location::current())
{
    Log(LogLevel::Warning, message, place);
}

inline void LogError(std::string_view message, std::source_location place = std::source_location::current())
{
    Log(LogLevel::Error, message, place);
}

template<class... Args>
    requires(sizeof...(Args) > 0)
void LogInfo(LogPattern<std::type_identity_t<const Args&>...> pattern, const Args&... args)
{
    Log(LogLevel::Info, fmt::format(pattern.Text, args...), pattern.Place);
}

template<class... Args>
    requires(sizeof...(Args) > 0)
void LogWarning(LogPattern<std::type_identity_t<const Args&>...> pattern, const Args&... args)
{
    Log(LogLevel::Warning, fmt::format(pattern.Text, args...), pattern.Place);
}

template<class... Args>
    requires(sizeof...(Args) > 0)
void LogError(LogPattern<std::type_identity_t<const Args&>...> pattern, const Args&... args)
{
    Log(LogLevel::Error, fmt::format(pattern.Text, args...), pattern.Place);
}

}  // namespace base
