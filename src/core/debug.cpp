/*
 * Filters developer messages by a global switch and a channel before passing them to the engine's
 * log. The overloads differ only in level and context and meet in one writer. Captured lines are
 * kept apart from this in a bounded list, which neither switch affects.
 */
#include "core/debug.h"

#include "base/error.h"
#include "core/debug_channel_manager.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace QEL::Debug {
namespace {

using base::LogLevel;

constexpr int MaxCapturedLines = 200;
// The message and its stack trace.
constexpr int LinesPerMessage = 2;

// Puts the shared state back to its initial values at shutdown.
const engine::ShutdownStep Reset{[] {
    logList.Clear();
    editor_showDebug = true;
}};

void Write(
    LogLevel level, std::string_view message, const Ref<engine::Entity>& context, DebugChannel channel, Place place)
{
    if (!IsOn(channel))
        return;
    // The object's path goes in brackets after the message.
    if (context)
        base::Log(level, fmt::format("{} ({})", message, context->Object()->Path()), place);
    else
        base::Log(level, message, place);
}

}  // namespace

void Initialize()
{
    logList.Clear();
    DebugChannelManager::Init();
}

void EnableEditorDebug(bool debug)
{
    // Goes straight to the engine's log, so that switching off is reported too.
    base::LogInfo("Debug Enabled: {}", base::ToText(debug));
    editor_showDebug = debug;
}

void HandleLog(std::string logString, std::string stackTrack, LogLevel)
{
    // Makes room before adding: a list of 200 drops its two oldest entries to reach 198, and the
    // new pair fills it again. As both numbers are even, a message leaves together with its trace.
    while (logList.Count() > MaxCapturedLines - LinesPerMessage)
        logList.RemoveAt(0);
    logList.Add(std::move(logString));
    logList.Add(std::move(stackTrack));
}

bool IsOn(DebugChannel channel)
{
    // The channel is not looked up while the global switch is off.
    return editor_showDebug && DebugChannelManager::ChannelEnabled(channel);
}

void Log(std::string_view message, DebugChannel channel, Place place)
{
    // The place is handed on, so the log names the caller and not this function.
    Write(LogLevel::Info, message, nullptr, channel, place);
}

void LogWarning(std::string_view message, DebugChannel channel, Place place)
{
    Write(LogLevel::Warning, message, nullptr, channel, place);
}

void LogError(std::string_view message, DebugChannel channel, Place place)
{
    Write(LogLevel::Error, message, nullptr, channel, place);
}

void Log(std::string_view message, const Ref<engine::Entity>& context, DebugChannel channel, Place place)
{
    Write(LogLevel::Info, message, context, channel, place);
}

void LogWarning(std::string_view message, const Ref<engine::Entity>& context, DebugChannel channel, Place place)
{
    Write(LogLevel::Warning, message, context, channel, place);
}

void LogError(std::string_view message, const Ref<engine::Entity>& context, DebugChannel channel, Place place)
{
    Write(LogLevel::Error, message, context, channel, place);
}

void LogRiruviza(std::string_view message, Place place)
{
    base::Log(LogLevel::Error, message, place);
}

void DrawLine(Vec3 start, Vec3 end, Color color, float duration, bool depthTest)
{
    // Lines have no channel and follow the global switch alone.
    if (editor_showDebug)
        engine::DebugLines::Add(start, end, color, duration, depthTest);
}

void DrawRay(Vec3 start, Vec3 dir, Color color, float duration, bool depthTest)
{
    DrawLine(start, start + dir, color, duration, depthTest);
}

void Assert(bool condition, Place place)
{
    // With the switch off, a false condition passes silently, so callers cannot rely on this to
    // stop them.
    if (editor_showDebug && !condition)
        throw base::Error("An assertion failed", place);
}

}  // namespace QEL::Debug
