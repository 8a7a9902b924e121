/*
 * Runs a customer's visit as a chain of coroutines held in one behaviour handle. A service walk
 * goes to a queue's client point and, on arrival, either joins the queue or turns into the exit
 * walk; the queue then places the client with position walks. The exit walk ends by raising
 * DestroyEvent. Initialize has to come before the walks, since it supplies the queues, the exit
 * point and the base speed they use.
 */
#include "gamelogic/clients/Client.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/World.h"
#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/clients/ClientAnimationController.h"
#include "gamelogic/clients/ClientQueuesManager.h"

namespace shopfloor {

namespace {
// Held by the runtime instead of a static variable, so the count belongs to one run.
struct LeftUnservedTally {
    std::int64_t count = 0;
};
}  // namespace

std::int64_t Client::LeftUnservedCount() {
    return engine::Runtime::Current("Client::LeftUnservedCount").Get<LeftUnservedTally>().count;
}

void Client::Describe(engine::Fields<Client>& f) {
    f.Field("DesirableBubble", &Client::DesirableBubble).Required();
    f.Field("_minSpeed", &Client::_minSpeed).Field("_maxSpeed", &Client::_maxSpeed);
    f.Field("_runSpeed", &Client::_runSpeed);
    f.Field("_minPriority", &Client::_minPriority).Field("_maxPriority", &Client::_maxPriority);
    f.Field("_animationController", &Client::_animationController).Required();
    f.Field("_dirtyEffect", &Client::_dirtyEffect).Field("_cleanEffect", &Client::_cleanEffect);
    f.Field("_bodyMesh", &Client::_bodyMesh);
}

void Client::Awake() {
    _mover = GetComponent<AgentMover>();
    // The other methods use _mover without a null check, so a client without one is refused here.
    if (!_mover)
        throw std::logic_error("Client on \"" + GetSceneObject().Path() + "\" has no AgentMover on its object");
}

void Client::Initialize(ClientQueuesManager* cashQueuesManager, ClientQueuesManager* desireServiceQueuesManager,
                        engine::Vector3 exitPoint) {
    _exitPoint = exitPoint;
    _cashServiceQueuesManager = cashQueuesManager;
    _desireServiceQueuesManager = desireServiceQueuesManager;
    // Drawn once per client; the service and exit walks set this same speed again. Until then it
    // is 0.
    _baseSpeed = engine::Random::Range(_minSpeed, _maxSpeed);
    _mover->SetMaxSpeed(_baseSpeed);
    // Sets the look the service will later change: full body size before training or yoga, dirt
    // before a wash or sauna. Without a service queue the type falls back to PAY, which changes
    // nothing.
    switch (desireServiceQueuesManager ? desireServiceQueuesManager->ServiceType() : ClientServiceType::PAY) {
        case ClientServiceType::TRAINING:
        case ClientServiceType::YOGA: SetSize(1); break;
        case ClientServiceType::WASH:
        case ClientServiceType::SAUNA: SetIsDirty(true); break;
        default: break;
    }
}

// --- walks -----------------------------------------------------------------

void Client::StartBehaviour(engine::Routine routine) {
    // A walk can be replaced from within itself, as when ServiceWalk calls MoveToExit. The handle
    // is emptied before the new routine starts, so it does not name the stopped one meanwhile.
    StopRoutine(_behaviour);
    _behaviour = {};
    _behaviour = StartRoutine(std::move(routine));
}

void Client::MoveToPos(engine::Vector3 targetPos, engine::Vector3 lookPoint) {
    StartBehaviour(PositionWalk(targetPos, lookPoint));
}

void Client::MoveToDesire(float nextStepDelay) {
    StartBehaviour(ServiceWalk(_desireServiceQueuesManager.Get(), nextStepDelay));
}

void Client::MoveToCash(float nextStepDelay) {
    const ClientServiceType served =
        _desireServiceQueuesManager ? _desireServiceQueuesManager->ServiceType() : ClientServiceType::PAY;
    // The result of the service shows as the client sets off for the cash desk: a washed client
    // loses the dirt and gains the clean effect, a trained one goes from size 1 to 0.
    switch (served) {
        case ClientServiceType::WASH:
        case ClientServiceType::SAUNA:
            SetIsDirty(false);
            SetIsClean(true);
            break;
        case ClientServiceType::GROOMING:
        case ClientServiceType::MASSAGE:
        case ClientServiceType::HAIRCUT: SetIsClean(true); break;
        case ClientServiceType::TRAINING:
        case ClientServiceType::YOGA: SetSize(0); break;
        case ClientServiceType::PAY: break;
    }
    StartBehaviour(ServiceWalk(_cashServiceQueuesManager.Get(), nextStepDelay));
}

void Client::MoveToExit() { StartBehaviour(ExitWalk()); }

engine::Routine Client::ServiceWalk(ClientQueuesManager* manager, float nextStepDelay) {
    // Without a manager the walk ends before it touches the mover or the bubble.
    if (!manager) co_return;
    _mover->SetMaxSpeed(_baseSpeed);
    // With the default 10 and 20 the draw starts at 13, above the 12 that ExitWalk uses.
    _mover->SetPriority(engine::Random::Range(_minPriority + 3, _maxPriority));
    _mover->MoveToPos(manager->ClientPoint()->Position());
    // The cast relies on both enums giving the same number to the same service.
    if (DesirableBubble) DesirableBubble->View(static_cast<EmotionType>(manager->ServiceType()));
    do {
        // The wait comes before the first arrival check, so nextStepDelay is also the least time
        // this walk takes, even for a client already at the point.
        co_await engine::WaitForSeconds{nextStepDelay};
    } while (!_mover->IsMoveEnd());
    // Asked on arrival, not at departure: a slot that was free when the client set off may be
    // taken by now.
    if (manager->HasFreeSlot()) {
        // Joining starts the walk to the slot, which stops this routine once
        // this step is over.
        manager->AddClient(this);
        if (DesirableBubble) DesirableBubble->Hide();
    } else {
        // The sad bubble stays up for the whole way out; ExitWalk hides it at the end.
        if (DesirableBubble) DesirableBubble->ViewSadBubble();
        ++GetWorld().GetRuntime().Get<LeftUnservedTally>().count;
        engine::Log::Info(fmt::format("client walked out at {:.1f} s: no free slot at {}", GetTime().time,
                                      manager->GetSceneObject().Path()));
        MoveToExit();
    }
}

engine::Routine Client::PositionWalk(engine::Vector3 targetPos, engine::Vector3 lookPoint) {
    const float checkInterval = engine::Random::Range(0.2f, 1.0f);
    // Set again only after the turn below, so a walk that is stopped early leaves it false.
    _isWait = false;
    _mover->MoveToPos(targetPos);
    do {
        co_await engine::WaitForSeconds{checkInterval};
    } while (!_mover->IsMoveEnd());

    engine::SceneObject& self = GetSceneObject();
    const engine::Vector3 position = self.Position();
    const engine::Quaternion start = self.Rotation();
    // The height difference is dropped, which keeps the body upright while it turns.
    const engine::Vector3 look{lookPoint.x - position.x, 0, lookPoint.z - position.z};
    const engine::Quaternion finish = engine::Quaternion::LookRotation(look);
    const float duration = engine::Random::Range(0.4f, 1.0f);
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetTime().deltaTime;
        // The last frame can overshoot: 0.51 s of a 0.5 s turn gives 1.02, cut to 1, so the turn
        // ends exactly at finish.
        self.SetRotation(engine::Quaternion::Lerp(start, finish, std::min(elapsed / duration, 1.0f)));
        co_await engine::WaitForNextFrame{};
    }
    _isWait = true;
}

engine::Routine Client::ExitWalk() {
    _mover->SetMaxSpeed(_baseSpeed);
    _mover->SetPriority(_minPriority + 2);
    _mover->MoveToPos(_exitPoint);
    do {
        // Arrival is noticed only at these checks, so the client may stand at the exit for up to
        // about 3 seconds.
        co_await engine::WaitForSeconds{3};
    } while (!_mover->IsMoveEnd());
    if (DesirableBubble) DesirableBubble->Hide();
    // The client does not destroy itself; that is left to the listeners. Raising is the last step,
    // so no member is used after they have run.
    DestroyEvent.Raise(this);
}

void Client::JumpTo(engine::SceneObject* target) { _mover->JumpTo(target); }

void Client::JumpBack() { _mover->JumpBack(); }

// --- look ------------------------------------------------------------------

void Client::SetIsRun(bool value) {
    if (_isRun == value) return;
    _isRun = value;
    _mover->SetMaxSpeed(value ? _runSpeed : _baseSpeed);
}

void Client::SetIsDirty(bool value) {
    if (_isDirty == value) return;
    _isDirty = value;
    // The flag is kept even when no effect is set.
    if (!_dirtyEffect) return;
    if (value) {
        _dirtyEffect->Play();
    } else {
        _dirtyEffect->Stop();
    }
}

void Client::SetIsClean(bool value) {
    if (_isClean == value) return;
    _isClean = value;
    if (!_cleanEffect) return;
    if (value) {
        _cleanEffect->Play();
    } else {
        _cleanEffect->Stop();
    }
}

void Client::SetSize(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping, so asking for 1.5 at size 1 counts as no change.
    if (value == _size) return;
    _size = value;
    if (_bodyMesh) _bodyMesh->SetBlendShapeWeight(0, value * 100);
}

// The controller holds these three states; without one they read false and setting them does
// nothing.
bool Client::IsWashing() const { return _animationController && _animationController->IsWashing(); }
void Client::SetIsWashing(bool value) {
    if (_animationController) _animationController->SetIsWashing(value);
}
bool Client::IsGrooming() const { return _animationController && _animationController->IsGrooming(); }
void Client::SetIsGrooming(bool value) {
    if (_animationController) _animationController->SetIsGrooming(value);
}
bool Client::IsMassage() const { return _animationController && _animationController->IsMassage(); }
void Client::SetIsMassage(bool value) {
    if (_animationController) _animationController->SetIsMassage(value);
}

}  // namespace shopfloor
