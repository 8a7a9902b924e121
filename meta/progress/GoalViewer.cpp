#include "meta/progress/GoalViewer.h"

#include <string>

#include "engine/scene/SceneObject.h"

namespace shopfloor {

void GoalViewer::Start() {
    _board = GoalBoard::Instance();
    if (_board) _board->GoalDoneEvent.Add(this, &GoalViewer::OnGoalDone);
    if (_coin) {
        _coinHome = _coin->offset;
        _coin->GetSceneObject().SetActive(false);
    }
    if (_reward) _reward->GetSceneObject().SetActive(false);
    Update();
}

void GoalViewer::OnDestroy() {
    if (_board) _board->GoalDoneEvent.Remove(this, &GoalViewer::OnGoalDone);
}

void GoalViewer::Update() {
    const bool shown = _board && _board->Current();
    if (_body->ActiveSelf() != shown) _body->SetActive(shown);
    if (!shown) return;
    // The line is worded again only when what it says changes: a new string
    // every frame was the HUD's one allocation a frame.
    const Line line{_board->Done(), _board->Progress(), _board->Target(), LocalizationManager::IsChinese()};
    if (!(line == _line) || _text->text != _lineText) {
        _line = line;
        _lineText = _board->CurrentText();
    }
    if (_text->text != _lineText) _text->text = _lineText;
}

void GoalViewer::OnGoalDone(const GoalEntry& goal) { StartRoutine(Celebrate(goal.reward)); }

engine::Routine GoalViewer::Celebrate(int reward) {
    if (_reward) {
        _reward->text = "+" + std::to_string(reward);
        _reward->GetSceneObject().SetActive(true);
    }
    if (_coin) _coin->GetSceneObject().SetActive(true);
    float t = 0;
    while (t < FlightSeconds) {
        t += GetTime().unscaledDeltaTime;
        const float k = t / FlightSeconds;
        if (_coin) _coin->offset = _coinHome + _flight * (k > 1 ? 1.0f : k);
        co_await engine::WaitForNextFrame{};
    }
    if (_coin) {
        _coin->offset = _coinHome;
        _coin->GetSceneObject().SetActive(false);
    }
    if (_reward) _reward->GetSceneObject().SetActive(false);
}

}  // namespace shopfloor
