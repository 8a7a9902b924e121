#pragma once
// The bought automation of a cash desk: while its upgrade level is above 0
// the desk runs without a worker and the cashier figure stands at the till.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

class CashAutomatizer : public engine::Component {
public:
    static void Describe(engine::Fields<CashAutomatizer>& f) {
        f.Field("_saveableVariable", &CashAutomatizer::_saveableVariable).Required();
        f.Field("_service", &CashAutomatizer::_service).Required();
        f.Field("_cashier", &CashAutomatizer::_cashier);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh(int level);

    engine::Ref<SaveableVariable> _saveableVariable;
    engine::Ref<CashClientService> _service;
    engine::Ref<engine::SceneObject> _cashier;
    bool _subscribed = false;
};

}  // namespace shopfloor
