#pragma once
// A short camera move to what the player has just opened: when a machine is
// built, the view glides over to it; when the level opens a new room, to
// that room's showcase point. The view (a virtual camera of the same angle as
// the following camera) stays `_duration` seconds, then the camera glides
// back. The create events every built machine raises again as the scene
// starts are not purchases: nothing moves in the first `_settleTime` seconds.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class IGameVariables;
class Machine;

class CameraShowcase : public engine::Component {
public:
    bool IsShowing() const { return _showing; }

    static void Describe(engine::Fields<CameraShowcase>& f) {
        f.Field("_view", &CameraShowcase::_view).Required();
        f.Field("_cameraFollow", &CameraShowcase::_cameraFollow).Required();
        f.Field("_roomPoints", &CameraShowcase::_roomPoints);
        f.Field("_duration", &CameraShowcase::_duration);
        f.Field("_settleTime", &CameraShowcase::_settleTime);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevel(int level);
    void OnMachineCreated(Machine& machine);
    void Show(engine::Vector3 point, bool room);
    engine::Routine ShowFor(float seconds);

    engine::Ref<engine::VirtualCamera> _view;
    engine::Ref<engine::CameraFollow> _cameraFollow;
    std::vector<engine::Ref<engine::SceneObject>> _roomPoints;
    float _duration = 1.6f;
    float _settleTime = 1.5f;

    IGameVariables* _gameVariables = nullptr;
    std::vector<engine::Ref<Machine>> _machines;
    engine::RoutineHandle _routine;
    double _startedAt = 0;
    int _roomId = 0;
    bool _started = false;
    bool _showing = false;
    bool _showingRoom = false;
};

}  // namespace shopfloor
