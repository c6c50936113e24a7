/*
 * Collects actions in a mutex-guarded list, which Drain swaps out whole and runs in order on the
 * calling thread.
 */
#include "engine/core/main_thread_queue.h"

#include "engine/core/assert.h"

#include <mutex>
#include <vector>

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queued;
}  // namespace

void MainThreadQueue::Enqueue(std::function<void()> action) {
    // Checked here, where the caller is known, rather than when the frame calls it.
    SKIJUMP_ASSERT(action);
    std::lock_guard lock(queueMutex);
    queued.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        // The lock ends with this block, before the actions run, so an action can call Enqueue
        // without deadlocking.
        std::lock_guard lock(queueMutex);
        batch.swap(queued);
    }
    for (auto& action : batch) action();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(queueMutex);
    queued.clear();
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(queueMutex);
    return queued.size();
}
