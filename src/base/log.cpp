/*
 * Sends log messages to stderr and to the registered hooks. One process-wide state holds the
 * hooks, the print level and the lock under which printing and hook calls run, so messages from
 * several threads do not mix. Hooks add themselves on construction and remove themselves on
 * destruction.
 */
#include "base/log.h"

#include "base/error.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace base {
namespace {

struct LogState {
    // Recursive, because a hook may log and so enter `Log` again on the same thread.
    std::recursive_mutex Lock;
    std::vector<const LogHook*> Hooks;
    LogLevel LowestPrinted = LogLevel::Info;
    bool InsideHook = false;
};

/// Never destroyed, because destructors of other statics may still log.
LogState& State()
{
    static auto* state = new LogState;
    return *state;
}

void Print(const LogEntry& entry)
{
    const char* label = entry.Level == LogLevel::Warning ? "warning" : "error";
    const std::string line = entry.Level == LogLevel::Info
        ? entry.Message + '\n'
        : fmt::format("{}: {} ({})\n", label, entry.Message, entry.PlaceText());
    std::fputs(line.c_str(), stderr);
}

void CallHooks(LogState& state, const LogEntry& entry)
{
    state.InsideHook = true;
    // Goes by index and reads the size anew, since a hook may register another one and make the
    // vector reallocate.
    for (size_t i = 0; i < state.Hooks.size(); ++i) {
        try {
            state.Hooks[i]->Hear(entry);
        } catch (const std::exception& exception) {
            // `InsideHook` is still set, so this message can be printed but does not reach the
            // hooks, which could fail again without end.
            LogException(exception, "A log hook failed");
        }
    }
    state.InsideHook = false;
}

}  // namespace

std::string LogEntry::PlaceText() const
{
    std::string_view file = Place.file_name();
    // Strips leading steps one at a time: "../../src/a.cpp" becomes "src/a.cpp".
    while (file.starts_with("../") || file.starts_with("./"))
        file.remove_prefix(file.find('/') + 1);
    return fmt::format("{}:{}", file, Place.line());
}

LogHook::LogHook(std::function<void(const LogEntry&)> listener)
    : _listener(std::move(listener))
{
    const std::scoped_lock lock(State().Lock);
    State().Hooks.push_back(this);
}

LogHook::~LogHook()
{
    // Waits for a message in progress on another thread, so the listener is not destroyed while
    // that thread calls it.
    const std::scoped_lock lock(State().Lock);
    std::erase(State().Hooks, this);
}

void SetPrintedLogLevel(LogLevel lowest)
{
    const std::scoped_lock lock(State().Lock);
    State().LowestPrinted = lowest;
}

void Log(LogLevel level, std::string_view message, std::source_location place)
{
    const LogEntry entry{level, std::string(message), place};
    LogState& state = State();
    const std::scoped_lock lock(state.Lock);
    if (level >= state.LowestPrinted)
        Print(entry);
    if (!state.InsideHook)
        CallHooks(state, entry);
}

void LogException(const std::exception& exception, std::string_view context, std::source_location place)
{
    // The place where the error was raised says more than the place that caught it.
    if (const auto* error = dynamic_cast<const Error*>(&exception))
        place = error->Place();
    Log(LogLevel::Exception, fmt::format("{}{}{}", context, context.empty() ? "" : ": ", exception.what()), place);
}

}  // namespace base
