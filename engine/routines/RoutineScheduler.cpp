/*
 * Keeps routines in reusable slots and advances them once per tick. Each slot holds a stack of
 * routines, with the innermost nested one on top. Start runs the first step at once. After that,
 * Tick asks Ready whether the top routine's wait is over and, if so, calls Step, which runs until
 * the stack suspends or empties. Endings go through Kill, which frees the slot and makes old
 * handles stale.
 */
#include "engine/routines/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
    }
    Entry& entry = _entries[slot];
    entry.stack.clear();
    entry.stack.push_back(std::move(routine));
    entry.owner = owner;
    entry.live = true;
    entry.running = false;
    entry.stopRequested = false;
    ++_liveCount;
    if (owner) ++owner->_routineCount;
    // Taken before the first step, because Kill changes the generation. A routine that ends within
    // that step therefore fails the check below, and the caller gets an empty handle.
    const RoutineHandle handle{slot, entry.generation};
    Step(slot, entry);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.Empty() || handle.slot >= _entries.size()) return false;
    const Entry& entry = _entries[handle.slot];
    // A requested stop counts at once, even while the routine is still finishing its current step.
    return entry.live && entry.generation == handle.generation && !entry.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Entry& entry = _entries[handle.slot];
    if (entry.running) {
        entry.stopRequested = true;  // it ends when its current step returns
    } else {
        Kill(handle.slot);
    }
}

void RoutineScheduler::StopOwnedBy(Component* owner) {
    // The per-owner count, raised in Start and lowered in Kill, spares a scan of the slots for
    // owners without routines.
    if (!owner || owner->_routineCount == 0) return;
    for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        if (!entry.live || entry.owner != owner) continue;
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            Kill(slot);
        }
    }
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
        if (_entries[slot].live && !_entries[slot].running) Kill(slot);
    }
}

void RoutineScheduler::Kill(std::uint32_t slot) {
    Entry& entry = _entries[slot];
    if (!entry.live) return;
    entry.live = false;
    entry.running = false;
    entry.stopRequested = false;
    ++entry.generation;
    // Generation 0 marks an empty handle, so a counter that wraps from 4294967295 goes on to 1.
    if (entry.generation == 0) entry.generation = 1;
    if (entry.owner) --entry.owner->_routineCount;
    entry.owner = nullptr;
    --_liveCount;
    // Destroying the frames runs the routines' local destructors; take them
    // out first so that those destructors may start or stop routines safely.
    std::vector<Routine> frames;
    frames.swap(entry.stack);
    // The slot is free before the frames are destroyed, so a destructor that starts a routine may
    // be given this very slot.
    _free.push_back(slot);
    frames.clear();
    // The slot keeps its room for the next routine, unless a destructor has
    // started one in it meanwhile.
    if (entry.stack.capacity() == 0) entry.stack.swap(frames);
}

// Must run before Kill, which clears the owner named in the message.
void RoutineScheduler::ReportError(const Entry& entry, const char* what) {
    std::string where = "a routine";
    if (entry.owner) {
        where += " of " + ComponentTypeName(*entry.owner) + " on \"" + entry.owner->GetSceneObject().Path() + "\"";
    }
    Log::Error("Exception in " + where + ": " + what);
}

void RoutineScheduler::Step(std::uint32_t slot, Entry& entry) {
    entry.running = true;
    for (;;) {
        Routine& top = entry.stack.back();
        bool more = false;
        try {
            more = top.MoveNext();
        } catch (const std::exception& e) {
            ReportError(entry, e.what());
            entry.running = false;
            // Ends the whole stack: an exception from a nested routine is not passed to the parent
            // waiting on it.
            Kill(slot);
            return;
        } catch (...) {
            ReportError(entry, "unknown exception");
            entry.running = false;
            Kill(slot);
            return;
        }
        if (entry.stopRequested) {
            entry.running = false;
            Kill(slot);
            return;
        }
        if (!more) {
            entry.stack.pop_back();
            if (entry.stack.empty()) {
                entry.running = false;
                Kill(slot);
                return;
            }
            continue;  // the parent resumes in the same pass
        }
        Instruction& instruction = entry.stack.back().Current();
        if (auto* nested = std::get_if<Routine>(&instruction.wait)) {
            Routine child = std::move(*nested);
            // The parent needs no wait of its own: it resumes in this loop when the child ends, or
            // immediately if the child is empty.
            instruction.wait = WaitForNextFrame{};
            if (child.Valid()) entry.stack.push_back(std::move(child));
            continue;
        }
        entry.yieldFrame = _time.frameCount;
        // Timed waits count from the moment of suspension, and overshoot is not carried over. A
        // 0.03 s wait begun at 2.000 is not over at 2.016 but is at 2.032, and a following wait
        // counts from 2.032.
        entry.beginTime = _time.time;
        entry.beginRealTime = _time.unscaledTime;
        entry.running = false;
        return;
    }
}

bool RoutineScheduler::Ready(Entry& entry) {
    // Even a wait of zero seconds lasts until a later frame. This also keeps a routine started
    // during Tick, in a slot not yet visited, from stepping twice in one frame.
    if (entry.yieldFrame >= _time.frameCount) return false;  // waits end on frame boundaries
    Instruction& instruction = entry.stack.back().Current();
    if (std::holds_alternative<WaitForNextFrame>(instruction.wait)) return true;
    struct Visitor {
        Entry& entry;
        const Time& time;
        bool operator()(const WaitForNextFrame&) const { return true; }
        bool operator()(const WaitForSeconds& w) const { return time.time - entry.beginTime >= w.seconds; }
        bool operator()(const WaitForSecondsRealtime& w) const {
            return time.unscaledTime - entry.beginRealTime >= w.seconds;
        }
        // An empty condition counts as met, since calling an empty std::function would throw.
        bool operator()(const WaitUntil& w) const { return !w.condition || w.condition(); }
        bool operator()(const WaitWhile& w) const { return !w.condition || !w.condition(); }
        bool operator()(CustomWait* w) const { return !w || !w->KeepWaiting(); }
        bool operator()(const Routine&) const { return true; }
    };
    return std::visit(Visitor{entry, _time}, instruction.wait);
}

void RoutineScheduler::Tick() {
    // Fixed up front, so slots appended by routines during this pass are first visited in the
    // next.
    const std::uint32_t count = static_cast<std::uint32_t>(_entries.size());
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        Entry& entry = _entries[slot];
        if (!entry.live || entry.running) continue;
        bool ready = false;
        try {
            ready = Ready(entry);
        } catch (const std::exception& e) {
            ReportError(entry, e.what());
            // A condition that throws ends its routine, just as an exception from the routine's
            // body does.
            Kill(slot);
            continue;
        }
        if (ready) Step(slot, entry);
    }
}

}  // namespace engine
