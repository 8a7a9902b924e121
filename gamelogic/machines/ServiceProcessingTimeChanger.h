/*
 * Declares a component that joins a level variable, a table of durations and the service they are
 * meant for. Start and the level's change event both lead to Apply, the one place where the
 * duration is handed over.
 */
#pragma once
// Sets a station's processing duration from its upgrade level; a client in
// processing keeps its running timer.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/machines/ByLevelTable.h"
#include "gamelogic/machines/ClientService.h"
#include "gamelogic/machines/SaveableVariable.h"

namespace shopfloor {

class ServiceProcessingTimeChanger : public engine::Component {
public:
    static void Describe(engine::Fields<ServiceProcessingTimeChanger>& f) {
        using C = ServiceProcessingTimeChanger;
        f.Field("_service", &C::_service).Required();
        f.Field("_saveableVariable", &C::_saveableVariable).Required();
        // The check receives the whole component because the table is judged together with the
        // level variable it is indexed by.
        f.Field("_processingTimeByLevelValues", &C::_processingTimeByLevelValues).Check([](const C& c) {
            return CheckLevelTable(c._processingTimeByLevelValues, c._saveableVariable);
        });
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(int level);

    engine::Ref<ClientService> _service;
    engine::Ref<SaveableVariable> _saveableVariable;
    std::vector<float> _processingTimeByLevelValues;
    // Stays false if Start found no level, in which case OnDestroy has no handler to remove.
    bool _subscribed = false;
};

}  // namespace shopfloor
