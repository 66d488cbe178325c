/*
 * Starts each job on a thread of its own and keeps its future in a locked list, which the waiting
 * side takes batch by batch until a batch comes back empty.
 */
#include "platform/worker.h"

#include "base/clock.h"
#include "base/log.h"

#include <future>
#include <mutex>
#include <vector>

namespace platform {
namespace {

std::mutex jobsLock;
std::vector<std::future<void>> jobs;

void RunLogged(std::function<void()> job)
{
    try {
        job();
    } catch (const std::exception& exception) {
        base::LogException(exception, "A worker job failed");
    }
}

std::vector<std::future<void>> TakeJobs()
{
    const std::scoped_lock lock(jobsLock);
    return std::exchange(jobs, {});
}

}  // namespace

void RunOnWorker(std::function<void()> job)
{
    const std::scoped_lock lock(jobsLock);
    // The destructor of a std::async future blocks while its job runs, so only finished ones are
    // dropped here.
    std::erase_if(
        jobs, [](auto& other) { return other.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    jobs.push_back(std::async(std::launch::async, [job = std::move(job), hold = base::Clock::HoldForWork()]() mutable {
        // The job and its captures die within this call, before the hold on the clock is released.
        RunLogged(std::exchange(job, nullptr));
        hold.reset();
    }));
}

void WaitForWorkers()
{
    for (auto running = TakeJobs(); !running.empty(); running = TakeJobs()) {
        for (const auto& job : running)
            job.wait();
    }
}

}  // namespace platform
