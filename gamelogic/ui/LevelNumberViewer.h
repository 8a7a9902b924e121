/*
 * Declares a component that rebuilds its label text when it starts and on each level change event.
 */
#pragma once
// The HUD label "LEVEL n".
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiText.h"

namespace shopfloor {

class IGameVariables;

class LevelNumberViewer : public engine::Component {
public:
    static constexpr const char* LevelTextPrefix = "LEVEL ";

    static void Describe(engine::Fields<LevelNumberViewer>& f) {
        f.Field("_textField", &LevelNumberViewer::_textField).Required();
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelNumberChanged(int level);

    engine::Ref<engine::UiText> _textField;
    int _currentLevelNumber = 0;
    // Not deleted here; null until Awake fetches it from the service container, which has to
    // happen before Start reads it.
    IGameVariables* _gameVariables = nullptr;
};

}  // namespace shopfloor
