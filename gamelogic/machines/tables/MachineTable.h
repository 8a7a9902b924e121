#pragma once
// Tables: the player's and the staff's tables, the machines' previews and the
// zones that open their popups.
//
// The staff table and the player table: after their machine is bought the
// view (a virtual camera object) shows the table for _initViewDuration
// seconds, 3 s after the purchase. Create events before the settling time has
// passed (the start-up re-announcements) show nothing. A second view that
// overlaps the first keeps it on until the second ends.
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/machines/unlocking/Machine.h"

namespace shopfloor {

class MachineTable : public engine::Component {
public:
    static constexpr float SettleSeconds = 5.0f;
    static constexpr float ViewDelay = 3.0f;

    bool IsSettled() const { return _flag1; }

protected:
    void Start() override;
    void OnDestroy() override;

    virtual engine::Ref<Machine>& WatchedMachine() = 0;

    engine::Ref<engine::SceneObject> _cameraObject;
    float _initViewDuration = 2.0f;

private:
    void OnMachineCreated(Machine&);
    engine::Routine Settle();
    engine::Routine CreateRoutine();
    engine::Routine ViewRoutine();

    bool _flag1 = false;
    bool _subscribed = false;
    int _viewsOn = 0;
};

}  // namespace shopfloor
