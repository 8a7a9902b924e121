#pragma once
// A HUD counter of coins or extra coins. Each change rolls the number on
// display to the new count over _refreshValueDuration and fires "Add" (the
// count rose) or "Spend" on the counter's animation controller. The plus
// button asks for the add-money panel.
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "gamelogic/ui/ResType.h"

namespace shopfloor {

class IGameVariables;

class ResCountViewer : public engine::Component {
public:
    static constexpr const char* AddAnimTriggerKey = "Add";
    static constexpr const char* SpendAnimTriggerKey = "Spend";

    engine::Ref<engine::UiButton> BtnAdd;

    int ViewedResCount() const { return _viewedResCount; }

    static void Describe(engine::Fields<ResCountViewer>& f) {
        f.Field("_resType", &ResCountViewer::_resType);
        f.Field("_textField", &ResCountViewer::_textField).Required();
        f.Field("_refreshValueDuration", &ResCountViewer::_refreshValueDuration);
        f.Field("BtnAdd", &ResCountViewer::BtnAdd).Required();
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnAddClick();
    void OnResCountChanged(int count);
    int ReadCount() const;
    void HardRefresh();
    engine::Routine Roll(float duration);
    void Show();

    ResType _resType = ResType::Coin;
    engine::Ref<engine::UiText> _textField;
    float _refreshValueDuration = 0.5f;
    int _currentResCount = 0;
    int _viewedResCount = 0;
    engine::RoutineHandle _routine;
    engine::Animator* _animator = nullptr;
    IGameVariables* _gameVariables = nullptr;
};

}  // namespace shopfloor
