#pragma once
// Steps the routines of a world. Each started routine keeps a stack: a routine
// that waits on a nested routine pushes it, and resumes at once when it ends.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routines/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once. Returns an empty handle if the routine
    // ended within that step.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(Component* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const { return _liveCount; }

    // Resumes every routine whose wait is over. Called once per frame.
    void Tick();

private:
    struct Entry {
        std::vector<Routine> stack;
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        std::uint64_t yieldFrame = 0;
        double beginTime = 0;
        double beginRealTime = 0;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
    };

    void Step(std::uint32_t slot, Entry& entry);
    bool Ready(Entry& entry);
    void Kill(std::uint32_t slot);
    void ReportError(const Entry& entry, const char* what);

    const Time& _time;
    std::deque<Entry> _entries;  // deque: references stay valid while routines start routines
    std::vector<std::uint32_t> _free;
    size_t _liveCount = 0;
};

}  // namespace engine
