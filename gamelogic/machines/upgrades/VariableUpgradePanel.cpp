/*
 * Sells levels of a saved variable for coins and keeps the row's texts and button in step with the
 * game. A click runs Upgrade, and the outcome comes back through events: a new level redraws the
 * whole row, a new coin count only the button, a new language only the texts. NextPrice decides
 * both what is shown and what may be bought.
 */
#include "gamelogic/machines/upgrades/VariableUpgradePanel.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Haptics.h"
#include "utils/AbbrevationUtility.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/saveload/SaveTransaction.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void VariableUpgradePanel::Awake() {
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    _saveLoadService = AllServices::Container().Single<ISaveLoadService>();
    if (!_gameVariables) throw std::logic_error("VariableUpgradePanel needs the game variables service");
    if (!_saveLoadService) throw std::logic_error("VariableUpgradePanel needs the save service");
    _gameVariables->ChangeCoinsCountEvent.Add(this, &VariableUpgradePanel::OnCoinsChanged);
    _language = GameLanguage::Current();
    if (_language) _language->LanguageChangedEvent.Add(this, &VariableUpgradePanel::OnLanguageChanged);
}

// A popup's rows are shown the frame it opens, before their Start: they show
// their level and price from the first frame.
void VariableUpgradePanel::OnEnable() {
    if (!_variable) return;
    _variable->Initialize();
    RefreshView();
    RefreshButton();
}

void VariableUpgradePanel::Start() {
    if (!_variable) return;
    _variable->Initialize();
    _variable->ValueChangedEvent.Add(this, &VariableUpgradePanel::OnValueChanged);
    // Remembered so that OnDestroy takes back only what Start added; an object destroyed before
    // its Start has no such listener.
    _listensToVariable = true;
    RefreshView();
    RefreshButton();
    if (_upgreadButton) {
        _upgreadButton->onClick.Add(this, &VariableUpgradePanel::Upgrade);
        _listensToButton = true;
    }
}

void VariableUpgradePanel::OnDestroy() {
    if (_gameVariables) _gameVariables->ChangeCoinsCountEvent.Remove(this, &VariableUpgradePanel::OnCoinsChanged);
    if (_language) _language->LanguageChangedEvent.Remove(this, &VariableUpgradePanel::OnLanguageChanged);
    if (_listensToVariable && _variable)
        _variable->ValueChangedEvent.Remove(this, &VariableUpgradePanel::OnValueChanged);
    if (_listensToButton && _upgreadButton) _upgreadButton->onClick.Remove(this, &VariableUpgradePanel::Upgrade);
}

int VariableUpgradePanel::NextPrice() const {
    // The current level selects the price: at level 2 with a maximum of 5, it is the price of the
    // step from 2 to 3. At 5 the table is not asked at all.
    if (!_variable || _variable->Value() >= _variable->MaxValue()) return -1;
    return PriceAt(_costValues, _variable->Value());
}

bool VariableUpgradePanel::CanUpgrade() const {
    const int price = NextPrice();
    // A price of 0 still counts as buyable, since only a negative one marks the maximum.
    return price >= 0 && _gameVariables && _gameVariables->CoinsCount() >= price;
}

void VariableUpgradePanel::Upgrade() {
    const int price = NextPrice();
    // The price is worked out again here, so a call at the maximum buys nothing whatever the
    // button shows.
    if (price < 0) return;
    {
        // The coins spent and the level they bought are saved as one.
        SaveTransaction transaction(*_saveLoadService);
        // Payment comes before the level: a refusal leaves the function with the level unchanged
        // and without the haptic.
        if (!_gameVariables->TrySpendCoins(price)) return;
        _variable->SetValue(_variable->Value() + 1);
    }
    // The transaction's scope has closed by now, so the haptic follows a completed purchase.
    engine::Haptics::Play(engine::HapticKind::Success);
}

void VariableUpgradePanel::OnValueChanged(int) {
    RefreshView();
    RefreshButton();
}

void VariableUpgradePanel::OnCoinsChanged(int) { RefreshButton(); }

void VariableUpgradePanel::RefreshView() {
    if (!_variable) return;
    if (_valueText) _valueText->text = std::to_string(_variable->Value());
    if (_costText) {
        const int price = NextPrice();
        _costText->text = price >= 0 ? AbbrevationUtility::AbbreviateNumber(static_cast<float>(price))
                                     : GameLanguage::Text(Texts::MaxLevel);
    }
    if (_costIcon) _costIcon->SetActive(NextPrice() >= 0);
}

void VariableUpgradePanel::RefreshButton() {
    if (_upgreadButton) _upgreadButton->interactable = CanUpgrade();
}

}  // namespace shopfloor
