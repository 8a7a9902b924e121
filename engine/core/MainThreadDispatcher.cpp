/*
 * Keeps one process-wide list of callables behind one mutex, which is held only while the list
 * itself is touched.
 */
#include "engine/core/MainThreadDispatcher.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex& QueueMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> step) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(step));
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(QueueMutex());
        if (Queue().empty()) return;
        // Taking the whole list under the lock and running it after release lets a step call Post
        // without deadlocking on this non-recursive mutex.
        due.swap(Queue());
    }
    for (auto& step : due) step();
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

bool MainThreadDispatcher::HasPending() {
    std::lock_guard lock(QueueMutex());
    return !Queue().empty();
}

}  // namespace engine
