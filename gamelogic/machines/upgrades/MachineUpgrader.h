#pragma once
// Upgrades: upgraders, upgradable variables, their price tables, and the
// upgrade panels and popup tabs.
//
// A tap-to-upgrade object in the world: a short tap on its collider buys the
// next level of its upgradeable object once the previous machine is built.
// A refused tap plays the failure haptic; a press held longer than 0.5 s
// (unscaled game time) is not a purchase. At the maximum it hides itself.
// It follows its level however it changes (a popup selling the same level, a
// reload): the price, the can-pay state and the maximum are those of the
// level as it is now.
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "gamelogic/machines/upgrades/IUpgreadable.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/upgrades/PriceTable.h"

namespace shopfloor {

class IGameVariables;
class ISaveLoadService;

class MachineUpgrader : public engine::Component {
public:
    static constexpr double LongPressSeconds = 0.5;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    bool IsActive() const { return _isActive; }
    IUpgreadable* Upgreadable() const;

    static void Describe(engine::Fields<MachineUpgrader>& f) {
        using U = MachineUpgrader;
        f.Field("_previousMachine", &U::_previousMachine);
        f.Field("_upgreadableObject", &U::_upgreadableObject).Required().Check([](const U& u) -> std::string {
            if (u._upgreadableObject && !u.Upgreadable()) return "names a component that has no upgradeable level";
            return {};
        });
        f.Field("_cost", &U::_cost).Check([](const U& u) {
            const IUpgreadable* target = u.Upgreadable();
            return target ? CheckPriceTable(u._cost, target->MaxLevel(), u._upgreadableObject->GetSceneObject().Path())
                          : std::string();
        });
        f.Field("_body", &U::_body).Required();
        f.Field("_costTextField", &U::_costTextField);
        f.Field("_activeState", &U::_activeState);
        f.Field("_deactiveState", &U::_deactiveState);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    void OnPreviousMachineCreated(Machine&);
    void OnCoinsChanged(int coins);
    void OnLevelChanged(int level);
    void RefreshActiveState();
    void ShowPrice();
    void Upgrade();
    int CurrentPrice() const;

    engine::Ref<Machine> _previousMachine;
    std::vector<int> _cost;
    engine::Ref<engine::SceneObject> _body;
    engine::Ref<engine::UiText> _costTextField;
    engine::Ref<engine::SceneObject> _activeState;
    engine::Ref<engine::SceneObject> _deactiveState;
    engine::Ref<engine::Component> _upgreadableObject;
    bool _isOn = false;
    bool _isActive = false;
    bool _isClicked = false;
    double mouseDownTimeCode = 0;
    IGameVariables* _gameVariables = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    bool _listensToMachine = false;
    bool _listensToLevel = false;
};

}  // namespace shopfloor
