#pragma once
// The clients' room: the shop's clients, their looks and moods, the queues
// they stand in and ClientService, the base of every station that serves them.
// The stations in gamelogic/machines/stations/ build on it.
#include <cstdint>
// A customer: walks to the queue of the service it wants, is served, queues
// at the cash desk, pays and walks out. Its walking runs as one behaviour
// routine at a time; starting a walk stops the one before. Its look shows the
// service: dirty and clean effects, and a body-size blend shape.
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/clients/DesirableBubble.h"

namespace shopfloor {

class AgentMover;
class ClientAnimationController;
class ClientQueuesManager;

class Client : public engine::Component {
public:
    engine::Event<Client*> DestroyEvent;
    engine::Ref<shopfloor::DesirableBubble> DesirableBubble;

    // Clients of this run (the current engine runtime) that found no free
    // slot, at their service or at the cash desk, and walked out without paying.
    static std::int64_t LeftUnservedCount();

    void Initialize(ClientQueuesManager* cashQueuesManager, ClientQueuesManager* desireServiceQueuesManager,
                    engine::Vector3 exitPoint);

    // The walks. Each stops the current behaviour routine and becomes it.
    void MoveToPos(engine::Vector3 targetPos, engine::Vector3 lookPoint);
    void MoveToDesire(float nextStepDelay);
    void MoveToCash(float nextStepDelay);
    void MoveToExit();

    void JumpTo(engine::SceneObject* target);
    void JumpBack();

    // The last walk has ended and the client has finished turning.
    bool IsWait() const { return _isWait; }
    bool IsRun() const { return _isRun; }
    // The wait point of a queue it was last sent to, or -1 outside every
    // queue (walking there, being served, paying, leaving).
    int QueueSlot() const { return _queueSlot; }
    void SetQueueSlot(int slot) { _queueSlot = slot; }
    void SetIsRun(bool value);
    int Money() const { return _money; }
    void SetMoney(int value) { _money = value; }
    bool IsDirty() const { return _isDirty; }
    void SetIsDirty(bool value);
    bool IsClean() const { return _isClean; }
    void SetIsClean(bool value);
    // 0..1, shown by blend shape 0 of the body (0..100).
    float Size() const { return _size; }
    void SetSize(float value);
    bool IsWashing() const;
    void SetIsWashing(bool value);
    bool IsGrooming() const;
    void SetIsGrooming(bool value);
    bool IsMassage() const;
    void SetIsMassage(bool value);

    AgentMover* Mover() const { return _mover; }
    float BaseSpeed() const { return _baseSpeed; }
    ClientQueuesManager* DesireServiceQueuesManager() const { return _desireServiceQueuesManager.Get(); }
    ClientQueuesManager* CashServiceQueuesManager() const { return _cashServiceQueuesManager.Get(); }

    static void Describe(engine::Fields<Client>& f);

protected:
    void Awake() override;

private:
    void StartBehaviour(engine::Routine routine);
    engine::Routine ServiceWalk(ClientQueuesManager* manager, float nextStepDelay);
    engine::Routine PositionWalk(engine::Vector3 targetPos, engine::Vector3 lookPoint);
    engine::Routine ExitWalk();

    float _minSpeed = 2;
    float _maxSpeed = 3;
    float _runSpeed = 5;
    int _minPriority = 10;
    int _maxPriority = 20;
    engine::Ref<ClientAnimationController> _animationController;
    engine::Ref<engine::ParticleEffect> _dirtyEffect;
    engine::Ref<engine::ParticleEffect> _cleanEffect;
    engine::Ref<engine::SkinnedMeshRenderer> _bodyMesh;
    int _money = 0;

    AgentMover* _mover = nullptr;
    engine::Vector3 _exitPoint;
    engine::Ref<ClientQueuesManager> _desireServiceQueuesManager;
    engine::Ref<ClientQueuesManager> _cashServiceQueuesManager;
    float _baseSpeed = 0;
    bool _isWait = false;
    bool _isRun = false;
    int _queueSlot = -1;
    engine::RoutineHandle _behaviour;
    bool _isDirty = false;
    bool _isClean = false;
    float _size = 0;
};

}  // namespace shopfloor
