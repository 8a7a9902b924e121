#pragma once
// Routines: C++20 coroutines that the frame loop steps. A routine is a step
// sequence; between steps it waits (co_await) for one frame, for seconds of
// game or real time, for a condition, for a custom wait object or for a nested
// routine to finish:
//
//     engine::Routine Fade() {
//         while (alpha > 0) { alpha -= 0.03f; co_await engine::WaitForSeconds{0.03f}; }
//     }
//
// Routines are started on a component (Component::StartRoutine); the first
// step runs inside that call, later steps resume on frame boundaries.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

#include "engine/core/BlockRecycler.h"

namespace engine {

class Routine;
struct Instruction;

struct WaitForNextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A wait object polled once per frame while a routine waits on it. The routine
// does not own it.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    // Runs the routine up to its next wait. Returns false once it has ended.
    // An exception thrown by the routine propagates from here.
    bool MoveNext();

    // What the routine waits on after the last MoveNext (only while not Done).
    Instruction& Current();

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// What a suspended routine waits on.
struct Instruction {
    std::variant<WaitForNextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile, CustomWait*, Routine>
        wait;
};

// A routine's frame is made for each glide, walk or fade: its memory is
// recycled (the frame is allocated through the promise type's operator new).
struct Routine::promise_type : RecycledAllocation {
    Instruction current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Awaiter {
        promise_type* promise;
        Instruction instruction;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) noexcept { promise->current = std::move(instruction); }
        void await_resume() const noexcept {}
    };

    // The most common wait: set in place, with nothing to build or move.
    struct NextFrameAwaiter {
        promise_type* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) noexcept {
            if (!std::holds_alternative<WaitForNextFrame>(promise->current.wait)) {
                promise->current.wait.emplace<WaitForNextFrame>();
            }
        }
        void await_resume() const noexcept {}
    };

    NextFrameAwaiter await_transform(WaitForNextFrame) { return {this}; }
    Awaiter await_transform(WaitForSeconds w) { return {this, {w}}; }
    Awaiter await_transform(WaitForSecondsRealtime w) { return {this, {w}}; }
    Awaiter await_transform(WaitUntil w) { return {this, {std::move(w)}}; }
    Awaiter await_transform(WaitWhile w) { return {this, {std::move(w)}}; }
    Awaiter await_transform(CustomWait& w) { return {this, {&w}}; }
    Awaiter await_transform(CustomWait* w) { return {this, {w}}; }
    Awaiter await_transform(Routine&& nested) { return {this, {std::move(nested)}}; }
    Awaiter await_transform(Instruction&& instruction) { return {this, std::move(instruction)}; }
};

inline bool Routine::MoveNext() {
    if (Done()) return false;
    _handle.resume();
    if (_handle.promise().error) {
        auto error = std::exchange(_handle.promise().error, nullptr);
        std::rethrow_exception(error);
    }
    return !_handle.done();
}

inline Instruction& Routine::Current() { return _handle.promise().current; }

// Identifies a started routine. Stale handles (of routines that ended or were
// stopped) are harmless: stopping one does nothing.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: empty handle
    bool Empty() const { return generation == 0; }
    explicit operator bool() const { return !Empty(); }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
