/*
 * Rolls a HUD number towards a count held by the game variables. Two counts drive it:
 * _currentResCount is the goal, _viewedResCount what the text shows now. OnEnable sets both at
 * once from the stored count, while a change event moves only the goal and restarts Roll, which
 * walks the shown count there frame by frame.
 */
#include "gamelogic/ui/ResCountViewer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "utils/AbbrevationUtility.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

namespace {
const int AddHash = engine::Animator::StringToHash(ResCountViewer::AddAnimTriggerKey);
const int SpendHash = engine::Animator::StringToHash(ResCountViewer::SpendAnimTriggerKey);

// Awake and OnDestroy both pick the event here, so the removal reaches the event subscribed to
// only if _resType has not changed in between.
engine::Event<int>& CountEvent(IGameVariables& variables, ResType type) {
    return type == ResType::Coin ? variables.ChangeCoinsCountEvent : variables.ChangeExtraCoinsCountEvent;
}
}  // namespace

void ResCountViewer::Awake() {
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    if (!_gameVariables) throw std::logic_error("ResCountViewer needs the game variables service");
    BtnAdd->onClick.Add(this, &ResCountViewer::OnAddClick);
    _animator = GetComponent<engine::Animator>();
    CountEvent(*_gameVariables, _resType).Add(this, &ResCountViewer::OnResCountChanged);
}

void ResCountViewer::OnDestroy() {
    if (_gameVariables) CountEvent(*_gameVariables, _resType).Remove(this, &ResCountViewer::OnResCountChanged);
    if (BtnAdd) BtnAdd->onClick.Remove(this, &ResCountViewer::OnAddClick);
}

void ResCountViewer::OnEnable() {
    _currentResCount = ReadCount();
    HardRefresh();
}

void ResCountViewer::OnAddClick() {
    EventManager::Instance().DispatchClientEvent(ClientEventType::OpenAddMoneyPanel, {});
}

int ResCountViewer::ReadCount() const {
    return _resType == ResType::Coin ? _gameVariables->CoinsCount() : _gameVariables->ExtraCoinsCount();
}

void ResCountViewer::HardRefresh() {
    // A roll still running would write its own values over the count set below.
    StopRoutine(_routine);
    _routine = {};
    _viewedResCount = _currentResCount;
    Show();
}

void ResCountViewer::OnResCountChanged(int count) {
    Debuger::Log("金币：" + std::to_string(count));
    // A hidden counter catches up when it is enabled again.
    if (!GetSceneObject().ActiveInHierarchy()) return;
    // Compares with the old goal, so it has to come before the goal is overwritten.
    if (_animator) _animator->SetTrigger(count > _currentResCount ? AddHash : SpendHash);
    _currentResCount = count;
    StopRoutine(_routine);
    _routine = StartRoutine(Roll(_refreshValueDuration));
}

engine::Routine ResCountViewer::Roll(float duration) {
    // Starts from the number on display, not from the old goal, so a change in mid-roll causes no
    // jump: a roll from 100 to 200, interrupted at 150 by a count of 300, goes on from 150 to 300.
    const int start = _viewedResCount;
    const int finish = _currentResCount;
    float t = 0;
    while (t < duration) {
        t += GetTime().deltaTime;
        const float k = std::clamp(t / duration, 0.0f, 1.0f);
        const float shown =
            std::ceil(static_cast<float>(start) + (static_cast<float>(finish) - static_cast<float>(start)) * k);
        // Near the 32-bit maximum a float rounds past it, and converting that
        // to int is undefined: the value stays between the two counts.
        _viewedResCount =
            static_cast<int>(std::clamp(static_cast<double>(shown), static_cast<double>(std::min(start, finish)),
                                        static_cast<double>(std::max(start, finish))));
        Show();
        co_await engine::WaitForNextFrame{};
    }
    // Lands on the exact count, which a float step can miss for large numbers, and covers a
    // duration of 0, where the loop never runs.
    _viewedResCount = finish;
    Show();
}

void ResCountViewer::Show() {
    _textField->text = AbbrevationUtility::AbbreviateNumber(static_cast<float>(_viewedResCount));
}

}  // namespace shopfloor
