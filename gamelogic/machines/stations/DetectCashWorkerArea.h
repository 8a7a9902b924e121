#pragma once
// The worker area of a cash desk, on a trigger volume: a cash worker who
// walks in works the till until it walks out. One worker at a time; no new
// worker is taken while the desk is automated, but one who leaves is let go.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/machines/stations/CashClientService.h"

namespace shopfloor {

class DetectCashWorkerArea : public engine::Component {
public:
    static void Describe(engine::Fields<DetectCashWorkerArea>& f) {
        f.Field("_cash", &DetectCashWorkerArea::_cash).Required();
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<CashClientService> _cash;
};

}  // namespace shopfloor
