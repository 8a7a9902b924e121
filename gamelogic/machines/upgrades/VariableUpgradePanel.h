#pragma once
// One row of an upgrade popup: the level of a saveable variable, the price of
// the next level (or the maximum marker) and the button that buys it. The
// button can be used exactly while the level is below the maximum and the
// coins cover the price.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "gamelogic/machines/upgrades/PriceTable.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "infrastructure/services/GameLanguage.h"

namespace shopfloor {

class IGameVariables;
class ISaveLoadService;

class VariableUpgradePanel : public engine::Component {
public:
    // Buys one level when the coins allow; the button's click.
    void Upgrade();
    SaveableVariable* Variable() const { return _variable.Get(); }
    engine::UiButton* Button() const { return _upgreadButton.Get(); }
    // The price of the next level, or -1 at the maximum.
    int NextPrice() const;
    bool CanUpgrade() const;

    static void Describe(engine::Fields<VariableUpgradePanel>& f) {
        using P = VariableUpgradePanel;
        f.Field("_variable", &P::_variable).Required();
        f.Field("_costValues", &P::_costValues).Check([](const P& p) {
            return p._variable
                       ? CheckPriceTable(p._costValues, p._variable->MaxValue(), p._variable->GetSceneObject().Path())
                       : std::string();
        });
        f.Field("_valueText", &P::_valueText);
        f.Field("_costText", &P::_costText);
        f.Field("_upgreadButton", &P::_upgreadButton).Required();
        f.Field("_costIcon", &P::_costIcon);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChanged(int level);
    void OnCoinsChanged(int coins);
    void RefreshView();
    void OnLanguageChanged() { RefreshView(); }
    void RefreshButton();

    engine::Ref<SaveableVariable> _variable;
    std::vector<int> _costValues;
    engine::Ref<engine::UiText> _valueText;
    engine::Ref<engine::UiText> _costText;
    engine::Ref<GameLanguage> _language;
    engine::Ref<engine::UiButton> _upgreadButton;
    engine::Ref<engine::SceneObject> _costIcon;  // the coin beside the price, hidden at the maximum
    IGameVariables* _gameVariables = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    bool _listensToVariable = false;
    bool _listensToButton = false;
};

}  // namespace shopfloor
