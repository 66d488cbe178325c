#pragma once

#include "base/clock.h"

#include <filesystem>

namespace drive {

/// Simulated time that never goes back across runs on one data folder. What the built-in sandbox stores (energy that
/// is full at a time, a chest that opens at a time) is stamped with the driver's clock, which runs ahead of the
/// machine's during play: a later run that began at the machine's time again would find it all in the future.
///
/// It starts at the time that the file notes or at the machine's, whichever is later, and notes a time ahead of the
/// clock at every minute of game time, so that a run which is killed leaves a time that it has not yet reached.
class KeptClock {
public:
    /// How far ahead of the clock the note is, and how often it is written.
    static constexpr double NoteSeconds = 60;

    /// Simulates time from then on. `machineNow` is the machine's time, read before any simulation.
    KeptClock(std::filesystem::path file, base::DateTime machineNow);
    /// Notes the time reached.
    ~KeptClock();
    KeptClock(const KeptClock&) = delete;
    KeptClock& operator=(const KeptClock&) = delete;

    /// When a run on this file starts: the note, or the machine's time when that is later or there is none.
    static base::DateTime StartFor(const std::filesystem::path& file, base::DateTime machineNow);

private:
    void Note(double aheadSeconds);

    std::filesystem::path _file;
    base::Clock::AlarmId _alarm = 0;
};

}  // namespace drive
