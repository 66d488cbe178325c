/*
 * Checks that simulated time carries over from one run to the next through a file in a shared
 * folder. While a KeptClock lives, advancing Clock keeps the file's note at or ahead of the time
 * reached, and StartFor picks the later of that note and the machine's time.
 */
#include "tools/drive/kept_clock.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using base::Clock;
using base::DateTime;
using base::TimeSpan;
using drive::KeptClock;

const DateTime MachineNow(2026, 3, 1, 9);

// Goes in half-second steps, so 30 seconds are 60 advances and not one jump.
void PlayFor(double seconds)
{
    for (double played = 0; played < seconds; played += 0.5)
        Clock::Advance(0.5);
}

TEST(KeptClock, ARunOnTheSameFolderStartsNoEarlierThanTheLastOneReached)
{
    const TempFolder folder;
    const auto file = folder / "driven-clock";
    DateTime reached;
    {
        const KeptClock first(file, MachineNow);
        EXPECT_EQ(Clock::UtcNow(), MachineNow);
        PlayFor(3 * 3600 + 10);
        reached = Clock::UtcNow();
        // What a run that is killed here leaves behind.
        EXPECT_GE(KeptClock::StartFor(file, MachineNow), reached);
        // The note may run ahead of the clock, but by no more than two note intervals.
        EXPECT_LE(KeptClock::StartFor(file, MachineNow), reached + TimeSpan::FromSeconds(2 * KeptClock::NoteSeconds));
    }
    EXPECT_GE(KeptClock::StartFor(file, MachineNow), reached);

    // The machine's clock has moved on by a minute, the game's by three hours.
    const KeptClock second(file, MachineNow + TimeSpan::FromMinutes(1));
    EXPECT_GE(Clock::UtcNow(), reached);
    PlayFor(30);
    EXPECT_GE(KeptClock::StartFor(file, MachineNow), Clock::UtcNow());
}

TEST(KeptClock, StartsAtTheMachinesTimeWithoutALaterNote)
{
    const TempFolder folder;
    const std::string yesterday = std::to_string((MachineNow - TimeSpan::FromDays(1)).UnixMilliseconds());
    // Text that is no number of milliseconds counts for nothing, and a note from a day earlier
    // loses to the machine's time.
    for (const char* note : {"", "soon", "12:00", yesterday.c_str()}) {
        const auto file = folder.Write("driven-clock", note);
        EXPECT_EQ(KeptClock::StartFor(file, MachineNow), MachineNow) << note;
    }
    EXPECT_EQ(KeptClock::StartFor(folder / "none", MachineNow), MachineNow);
    Clock::Simulate();
}

}  // namespace
