#pragma once

namespace shopfloor {

// What a production assistant is doing.
enum class AssistantState {
    WAIT = 0,  // standing, counting down its wait
    MOVE = 1,  // walking to a station or the wait point
    TAKE_ITEMS = 2,  // at a resource point until the carried stack is full
};

}  // namespace shopfloor
