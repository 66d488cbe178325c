/*
 * Measures routines by the frame numbers in which they resume. Runner notes the frame after each
 * wait, and FramesTakenBy turns that into a duration for anything that can be awaited. The
 * remaining tests stop, destroy or break routines in mid-run and read from the noted frames which
 * steps still ran. Frame numbers are compared as absolute values, so they depend on each test
 * starting at frame 0.
 */
#include "base/error.h"
#include "tests/support/engine_test.h"
#include "tests/support/expected_error.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Runner : public Component {
public:
    template<class Awaited>
    Routine Await(Awaited awaited)
    {
        co_await std::move(awaited);
        Frames.push_back(Time::FrameCount());
    }

    // Notes two frames if left alone: one right after the action and one from the nested wait. A
    // routine that the action ends still finishes its current step, so exactly the first is noted.
    Routine DoThenWait(std::function<void()> action)
    {
        co_await NextFrame();
        action();
        Frames.push_back(Time::FrameCount());
        co_await Await(NextFrame());
    }

    std::vector<int> Frames;
};

class Routines : public EngineTest {
protected:
    // A result of 0 means that the wait was over before the frame count moved on. The awaited
    // thing is moved along, as a Routine has a single owner.
    template<class Awaited>
    int FramesTakenBy(Awaited awaited)
    {
        const int start = Time::FrameCount();
        const RoutineHandle handle = runner->StartRoutine(runner->Await(std::move(awaited)));
        RunUntil([&] { return !handle.IsRunning(); });
        return runner->Frames.back() - start;
    }

    Ref<Runner> runner = Spawn<Runner>();
};

TEST_F(Routines, EachWaitTakesItsNumberOfFrames)
{
    EXPECT_EQ(FramesTakenBy(Routine()), 0);
    EXPECT_EQ(FramesTakenBy(RoutineHandle()), 0);
    EXPECT_EQ(FramesTakenBy(Until([] { return true; })), 0);
    // Gives 4 only because the waits above took no frames and the count is still 0; a longer wait
    // placed before it would change the result.
    EXPECT_EQ(FramesTakenBy(While([] { return Time::FrameCount() < 4; })), 4);
    EXPECT_EQ(FramesTakenBy(NextFrame()), 1);
    EXPECT_EQ(FramesTakenBy(Seconds(0)), 1);
    // With frames of 1/30 second, 0.5 takes 15. Nested waits add no frames of their own: 0.1 takes
    // 3 however deep it lies.
    EXPECT_EQ(FramesTakenBy(Seconds(0.5f)), 15);
    EXPECT_EQ(FramesTakenBy(runner->Await(runner->Await(Seconds(0.1f)))), 3);
    EXPECT_EQ(FramesTakenBy(runner->StartRoutine(runner->Await(Seconds(0.1f)))), 3);

    Time::SetScale(3);
    // Each frame now counts 0.1 of scaled time, so 0.5 takes 5. Real seconds go on even at scale
    // 0.
    EXPECT_EQ(FramesTakenBy(Seconds(0.5f)), 5);
    Time::SetScale(0);
    EXPECT_EQ(FramesTakenBy(RealSeconds(0.5f)), 15);
}

TEST_F(Routines, OneStartedInsideAFrameDoesNotResumeInThatFrame)
{
    runner->StartRoutine(runner->DoThenWait([] {}));
    RunFrames(3);
    // The nested wait begins during frame 1. Resuming it in that same frame would note 1 twice.
    EXPECT_THAT(runner->Frames, ElementsAre(1, 2));
}

TEST_F(Routines, OneMayEndItselfInMidStep)
{
    RoutineHandle handle;
    // The endings capture by reference, so they act on the handle and runner that the loop assigns
    // anew for each of them.
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { runner->StopAllRoutines(); },
        [&] { runner->Object()->SetActive(false); },
        [&] { DestroyImmediate(runner->Object()); },
    };
    for (const auto& ending : endings) {
        runner = Spawn<Runner>();
        // Holds the memory so that the notes can be read after the ending that destroys the
        // runner.
        const Ptr<Runner> memory = runner.Lock();
        handle = runner->StartRoutine(runner->DoThenWait(ending));
        RunFrames(3);
        EXPECT_EQ(memory->Frames.size(), 1u);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, TheyOutlastDisablingButNotDeactivation)
{
    runner->StartRoutine(runner->Await(NextFrame()));
    runner->StartRoutine(runner->Await(Seconds(1)));
    runner->SetEnabled(false);
    RunFrames();
    runner->Object()->SetActive(false);
    // On an inactive object the routine is refused rather than run. Its wait takes no time, so had
    // it started it would have noted a second frame.
    EXPECT_FALSE(runner->StartRoutine(runner->Await(Routine())).IsRunning());
    runner->Object()->SetActive(true);
    RunFor(2);
    EXPECT_THAT(runner->Frames, ElementsAre(1));
}

TEST_F(Routines, StoppingFreesTheLocalsAndReleasesWhoeverWaited)
{
    auto local = std::make_shared<int>();
    const RoutineHandle endless = runner->StartRoutine(While([local] { return true; }));
    runner->StartRoutine(runner->Await(endless));
    RunFrames(2);
    endless.Stop();
    // The routine held the other copy of the pointer; a count of 1 shows that its locals are gone
    // as soon as Stop returns.
    EXPECT_EQ(local.use_count(), 1);
    RunFrames();
    EXPECT_THAT(runner->Frames, ElementsAre(3));
}

TEST_F(Routines, OneRunByAnotherComponentHoldsItsOwnObjectsMemory)
{
    const auto other = Spawn<Runner>();
    const Runner* memory = other.Get();
    size_t steps = 0;
    // The routine belongs to other but is run by runner, so destroying other does not end it. Its
    // step still uses other's members, whose memory must last. A result of 1 instead of 0 shows
    // that the action ran.
    runner->StartRoutine(other->DoThenWait([&] { steps = memory->Frames.size() + 1; }));
    DestroyImmediate(other->Object());
    RunFrames(3);
    EXPECT_EQ(steps, 1u);
}

TEST_F(Routines, AThrowEndsTheWholeNestAndIsLoggedOnce)
{
    const ExpectedError error("broken");
    runner->StartRoutine(runner->Await(runner->DoThenWait([] { throw base::Error("broken"); })));
    runner->StartRoutine(runner->Await(Seconds(0.1f)));
    RunFor(1);
    EXPECT_EQ(error.Count(), 1);
    // Only the second routine notes a frame, 3 for its 0.1 seconds. The throw passes through the
    // waiting routine as well, which therefore notes nothing, and leaves its neighbour running.
    EXPECT_THAT(runner->Frames, ElementsAre(3));
}

}
