/*
 * Binds a station's service, its level variable and a table of seconds into a level-driven
 * changer. The base class reaches the variable through Level and the effect of a level through
 * Apply.
 */
#pragma once
// Sets a station's processing duration from its upgrade level; a client in
// processing keeps its running timer.
#include <vector>

#include "engine/assets/Fields.h"
#include "gamelogic/levels/ByLevelTable.h"
#include "gamelogic/clients/ClientService.h"
#include "gamelogic/levels/LevelDrivenChanger.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

class ServiceProcessingTimeChanger : public LevelDrivenChanger {
public:
    ServiceProcessingTimeChanger() : LevelDrivenChanger(true) {}

    static void Describe(engine::Fields<ServiceProcessingTimeChanger>& f) {
        using C = ServiceProcessingTimeChanger;
        f.Field("_service", &C::_service).Required();
        f.Field("_saveableVariable", &C::_saveableVariable).Required();
        // The table is checked together with the level variable because the two are separate
        // fields that have to agree.
        f.Field("_processingTimeByLevelValues", &C::_processingTimeByLevelValues).Check([](const C& c) {
            return CheckLevelTable(c._processingTimeByLevelValues, c._saveableVariable);
        });
    }

protected:
    SaveableVariable* Level() const override { return _saveableVariable.Get(); }
    void Apply(int level) override;

private:
    engine::Ref<ClientService> _service;
    engine::Ref<SaveableVariable> _saveableVariable;
    // Processing seconds looked up by level; Apply passes the value on unchanged.
    std::vector<float> _processingTimeByLevelValues;
};

}  // namespace shopfloor
