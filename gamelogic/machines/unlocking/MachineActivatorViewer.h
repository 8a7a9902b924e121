#pragma once
// The price label of a purchase spot: "$" and the abbreviated price still to
// pay, counting down smoothly after each payment. Optionally a border arrow
// points at the spot while it is off screen (when the arrow factory service
// is there).
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiText.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"

namespace shopfloor {

class BorderArrow;
class IBorderArrowFactory;

class MachineActivatorViewer : public engine::Component {
public:
    static constexpr const char* PricePrefix = "$";

    static void Describe(engine::Fields<MachineActivatorViewer>& f) {
        f.Field("_machine", &MachineActivatorViewer::_machine).Required();
        f.Field("_costTextField", &MachineActivatorViewer::_costTextField).Required();
        f.Field("_refreshTextDuration", &MachineActivatorViewer::_refreshTextDuration);
        f.Field("_viewArrow", &MachineActivatorViewer::_viewArrow);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ViewSum(int sum);
    void OnCurrentSumChanged(int sum);
    engine::Routine RefreshText();

    engine::Ref<MachineActivator> _machine;
    engine::Ref<engine::UiText> _costTextField;
    float _refreshTextDuration = 0.5f;
    bool _viewArrow = false;
    IBorderArrowFactory* _arrowFactory = nullptr;
    engine::Ref<BorderArrow> _arrow;
    int _currentSum = 0;
    int _viewedSum = -1;
    engine::RoutineHandle _routine;
};

}  // namespace shopfloor
