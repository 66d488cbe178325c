#pragma once

#include <functional>

namespace platform {

/// Runs a job on a thread of its own. Simulated time stands still until it ends, and an exception is logged.
/// The job, with all that it captured, is destroyed on that thread.
void RunOnWorker(std::function<void()> job);

/// Blocks until every job has ended, those started by other jobs included. Not for use inside a job.
void WaitForWorkers();

}  // namespace platform
