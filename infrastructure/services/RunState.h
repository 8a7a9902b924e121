#pragma once
// The state a game module keeps for one run lives in the current
// engine::Runtime: made on first use, gone with the runtime, so the next
// session (or test) starts from the defaults without anybody resetting it.
//
//     struct ClockRun { int retries = 0; };
//     RunState<ClockRun>("CloudClock").retries++;
//
// RunField gives a class a static name onto one field of such a state. It
// holds nothing itself (a constexpr empty object); reads, writes and
// comparisons reach the current runtime's value:
//
//     static constexpr RunField<ClockRun, &ClockRun::retries> Retries{};
//     Retries = 3;  if (Retries > 2) ...;  Retries->... for members of a class value
#include <ostream>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Runtime.h"

namespace shopfloor {

// The current run's `T`; std::logic_error naming `user` when no runtime is current.
template <class T>
T& RunState(std::string_view user) {
    return engine::Runtime::Current(user).Get<T>();
}

template <class State, auto Member>
class RunField {
public:
    using Value = std::remove_reference_t<decltype(std::declval<State&>().*Member)>;

    static Value& Get() { return RunState<State>("a game module's run state").*Member; }

    operator Value&() const { return Get(); }  // implicit: it reads like the field
    Value* operator->() const { return &Get(); }

    template <class U>
    requires std::is_assignable_v<Value&, U&&>
    const RunField& operator=(U&& value) const {
        Get() = std::forward<U>(value);
        return *this;
    }

    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, RunField>) friend bool operator==(const RunField&,
                                                                                       const U& other) {
        return Get() == other;
    }

    friend std::ostream& operator<<(std::ostream& out, const RunField&) requires
        requires(std::ostream& o, const Value& v) {
        o << v;
    }
    { return out << Get(); }
};

}  // namespace shopfloor
