#pragma once
// Steps posted from any thread, run on the main thread at the start of the
// next frame (the world drains the queue once a frame, after input). The
// platform SDK and toasts post here; nothing else in the engine has threads.
#include <functional>

namespace engine {

class MainThreadDispatcher {
public:
    // Thread-safe.
    static void Post(std::function<void()> step);
    // Runs every step posted so far, in posting order; steps posted while they
    // run wait for the next call. Main thread only.
    static void RunPending();
    // Drops every waiting step (a world going away).
    static void Clear();
    static bool HasPending();
};

}  // namespace engine
