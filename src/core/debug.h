#pragma once

#include "base/list.h"
#include "base/log.h"
#include "base/ref.h"
#include "core/debug_channel.h"
#include "engine/scene/color.h"

namespace engine {
class Entity;
}

/// The developer's log: a message reaches the engine's log only while the global switch and its channel are both on.
/// Main thread only.
namespace QEL::Debug {

#ifdef NDEBUG
inline constexpr bool isDebugBuild = false;
#else
inline constexpr bool isDebugBuild = true;
#endif
inline constexpr bool dSYMenabled = true;
inline constexpr bool autoTestEnabled = false;
inline constexpr bool internalProfilerEnabled = false;

/// The latest messages given to `HandleLog`, each followed by its stack trace.
inline List<std::string> logList;
/// The global switch.
inline bool editor_showDebug = true;

/// Empties `logList` and loads the channels' switches.
void Initialize();
void EnableEditorDebug(bool debug);
void HandleLog(std::string logString, std::string stackTrack, base::LogLevel type);

/// Whether a message would be written, for callers whose text is costly to make.
bool IsOn(DebugChannel channel);

using Place = std::source_location;

void Log(std::string_view message, DebugChannel channel = DebugChannel::DBG_GENERAL, Place place = Place::current());
void LogWarning(
    std::string_view message, DebugChannel channel = DebugChannel::DBG_GENERAL, Place place = Place::current());
void LogError(
    std::string_view message, DebugChannel channel = DebugChannel::DBG_GENERAL, Place place = Place::current());

/// These also name the object that the message is about.
void Log(
    std::string_view message, const Ref<engine::Entity>& context, DebugChannel channel, Place place = Place::current());
void LogWarning(
    std::string_view message, const Ref<engine::Entity>& context, DebugChannel channel, Place place = Place::current());
void LogError(
    std::string_view message, const Ref<engine::Entity>& context, DebugChannel channel, Place place = Place::current());

/// An error that no switch silences.
void LogRiruviza(std::string_view message, Place place = Place::current());

void DrawLine(Vec3 start, Vec3 end, Color color = Color::White, float duration = 0, bool depthTest = true);
void DrawRay(Vec3 start, Vec3 dir, Color color = Color::White, float duration = 0, bool depthTest = true);

/// Throws for a false condition while the global switch is on.
void Assert(bool condition, Place place = Place::current());

}  // namespace QEL::Debug
