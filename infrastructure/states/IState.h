/*
 * Separates states entered with a payload from those without, under one base through which the
 * state machine exits and owns either kind.
 */
#pragma once

namespace shopfloor {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadedState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

}  // namespace shopfloor
