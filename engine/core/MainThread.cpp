// The main-thread action queue.
#include "engine/core/MainThread.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Keeps posted functions in one mutex-guarded deque that is emptied by swapping it into a local,
// so no action runs or dies under the lock.
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}
}  // namespace

void MainThread::Post(std::function<void()> action) {
    // Calling an empty function would throw, so it is never queued.
    if (!action) return;
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

int MainThread::RunPending() {
    Queue& q = TheQueue();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        // Lets actions post without deadlock and bounds the batch: with three queued and the first
        // posting another, this call returns 3 and one stays pending.
        batch.swap(q.actions);
    }
    int ran = 0;
    for (auto& action : batch) {
        // Counted before the call so that an action that throws is included.
        ++ran;
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(Str("[MainThread] action failed: ", e.what()));
        } catch (...) {
            Log::Error("[MainThread] action failed: unknown exception");
        }
    }
    return ran;
}

std::size_t MainThread::PendingCount() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

void MainThread::Clear() {
    Queue& q = TheQueue();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(q.mutex);
        dropped.swap(q.actions);
    }
    // Destroyed outside the lock: a captured object's destructor may post.
}

}  // namespace engine
