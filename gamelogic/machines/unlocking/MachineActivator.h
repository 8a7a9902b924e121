#pragma once
// Counts the coins paid into a machine's price. When the sum reaches the
// cost the machine is created. The sum is saved under the activator's object
// name + "CurrentSum", so activator names must be unique and stable.
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gamelogic/machines/unlocking/Machine.h"

namespace shopfloor {

class ISaveLoadService;

class MachineActivator : public engine::Component {
public:
    engine::Event<int> CurrentSumChangedEvent;
    engine::Event<> TargetSumReachedEvent;

    bool IsTargetSumReached() const { return _isTargetSumReached; }
    int Cost() const { return _cost; }
    Machine* GetMachine() const { return _machine.Get(); }
    int CurrentSum() const { return _currentSum; }
    const std::string& SaveKeyPrefix() const { return _saveKeyPrefix; }

    // Pays coins in; clamped to what is still missing of the cost.
    void AddMoney(int value);

    static void Describe(engine::Fields<MachineActivator>& f) {
        f.Field("_machine", &MachineActivator::_machine).Required();
        f.Field("_cost", &MachineActivator::_cost);
    }

protected:
    void Awake() override;
    void Start() override;

    virtual void LoadCurrentSum();
    virtual void SaveCurrentSum();

private:
    void SetCurrentSum(int value);
    void TargetSumReached();

    engine::Ref<Machine> _machine;
    int _cost = 0;
    const std::string _currentSumSaveKey = "CurrentSum";
    ISaveLoadService* _saveLoadService = nullptr;
    std::string _saveKeyPrefix;
    bool _isTargetSumReached = false;
    int _currentSum = 0;
};

}  // namespace shopfloor
