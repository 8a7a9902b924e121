/*
 * Declares a label component that redraws on a level change and on a language change, from the
 * level it was last given.
 */
#pragma once
// The HUD label "LEVEL n" ("等级 n" in Chinese).
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiText.h"
#include "infrastructure/services/GameLanguage.h"

namespace shopfloor {

class IGameVariables;

class LevelNumberViewer : public engine::Component {
public:
    static void Describe(engine::Fields<LevelNumberViewer>& f) {
        f.Field("_textField", &LevelNumberViewer::_textField).Required();
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelNumberChanged(int level);
    void OnLanguageChanged() { OnLevelNumberChanged(_currentLevelNumber); }

    engine::Ref<engine::UiText> _textField;
    int _currentLevelNumber = 0;
    IGameVariables* _gameVariables = nullptr;
    // May be empty: Awake and OnDestroy test it before touching its event, and without it the
    // label gets no language redraws.
    engine::Ref<GameLanguage> _language;
};

}  // namespace shopfloor
