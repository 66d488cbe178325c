/*
 * Checks when queued actions run and in what order: each appends a letter to one string, which is
 * read after every frame.
 */
#include "core/main_thread_manager.h"

#include "platform/worker.h"
#include "tests/support/engine_test.h"
#include "tests/support/expected_error.h"

namespace {

class MainThreadManagerTest : public EngineTest {
protected:
    void Post(char letter)
    {
        MainThreadManager::QueueEvent([this, letter] { ran += letter; });
    }

    Ref<MainThreadManager> manager = Spawn<MainThreadManager>();
    std::string ran;
};

TEST_F(MainThreadManagerTest, RunsAWorkersActionsInOrderAndWhatTheyPostAFrameLater)
{
    platform::RunOnWorker([this] {
        Post('a');
        // This action runs in the first frame, so the c it posts has to wait for the second.
        MainThreadManager::QueueEvent([this] { Post('c'); });
        Post('b');
    });

    RunFrames();
    EXPECT_EQ(ran, "ab");
    RunFrames();
    EXPECT_EQ(ran, "abc");
}

TEST_F(MainThreadManagerTest, TheActionsBehindAFailedOneRunFirstOnTheNextFrame)
{
    const ExpectedError error("broken");
    Post('a');
    MainThreadManager::QueueEvent([] { throw std::runtime_error("broken"); });
    // The throw ends the frame after a, and b keeps its place ahead of the later c. The failed
    // action is not tried again, so one error is counted.
    Post('b');

    RunFrames();
    EXPECT_EQ(ran, "a");
    Post('c');
    RunFrames();
    EXPECT_EQ(ran, "abc");
    EXPECT_EQ(error.Count(), 1);
}

}  // namespace
