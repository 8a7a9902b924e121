/*
 * Keeps a HUD text in step with the level number and the language. Awake subscribes to both change
 * events, Start draws the first value, and either event ends in OnLevelNumberChanged, which
 * rebuilds the whole text.
 */
#include "gamelogic/ui/LevelNumberViewer.h"

#include <stdexcept>
#include <string>

#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void LevelNumberViewer::Awake() {
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    if (!_gameVariables) throw std::logic_error("LevelNumberViewer needs the game variables service");
    _gameVariables->ChangeLevelNumberEvent.Add(this, &LevelNumberViewer::OnLevelNumberChanged);
    _language = GameLanguage::Current();
    if (_language) _language->LanguageChangedEvent.Add(this, &LevelNumberViewer::OnLanguageChanged);
}

void LevelNumberViewer::Start() { OnLevelNumberChanged(_gameVariables->LevelNumber()); }

void LevelNumberViewer::OnDestroy() {
    if (_gameVariables) _gameVariables->ChangeLevelNumberEvent.Remove(this, &LevelNumberViewer::OnLevelNumberChanged);
    if (_language) _language->LanguageChangedEvent.Remove(this, &LevelNumberViewer::OnLanguageChanged);
}

void LevelNumberViewer::OnLevelNumberChanged(int level) {
    // Remembered because a language change brings no number with it: OnLanguageChanged passes this
    // one back in to redraw the text.
    _currentLevelNumber = level;
    _textField->text = GameLanguage::Text(Texts::LevelPrefix) + std::to_string(level);
}

}  // namespace shopfloor
