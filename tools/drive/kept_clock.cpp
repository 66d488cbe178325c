/*
 * Starts the simulated clock from a time kept in a file, and writes the file anew from an alarm on
 * that same clock. Each alarm sets the next, until the destructor cancels the pending one and
 * writes the exact time.
 */
#include "tools/drive/kept_clock.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/storage/files.h"

#include <algorithm>
#include <exception>

namespace drive {

KeptClock::KeptClock(std::filesystem::path file, base::DateTime machineNow)
    : _file(std::move(file))
{
    base::Clock::Simulate(StartFor(_file, machineNow));
    Note(2 * NoteSeconds);
}

KeptClock::~KeptClock()
{
    base::Clock::CancelAlarm(_alarm);
    // Zero writes the time itself and sets no further alarm, which would call into a destroyed
    // object.
    Note(0);
}

base::DateTime KeptClock::StartFor(const std::filesystem::path& file, base::DateTime machineNow)
{
    const std::optional<std::string> note = platform::TryReadFile(file);
    const std::optional<int64_t> milliseconds = note ? base::ParseInt64(base::Trim(*note)) : std::nullopt;
    if (!milliseconds)
        return machineNow;
    return std::max(machineNow, base::DateTime::FromUnixMilliseconds(*milliseconds));
}

void KeptClock::Note(double aheadSeconds)
{
    // Ahead by two intervals and again after one, so that the note stays ahead even while a frame is late.
    const base::DateTime noted = base::Clock::UtcNow() + base::TimeSpan::FromSeconds(aheadSeconds);
    // The destructor comes through here too, and an exception that left it would end the program.
    try {
        platform::WriteFile(_file, std::to_string(noted.UnixMilliseconds()) + "\n");
    } catch (const std::exception& error) {
        base::LogWarning("The driver cannot note its time in {}: {}", _file.string(), error.what());
    }
    if (aheadSeconds > 0)
        _alarm = base::Clock::SetAlarm(NoteSeconds, [this] { Note(2 * NoteSeconds); });
}

}  // namespace drive
